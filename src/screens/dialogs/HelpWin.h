#pragma once

#include <memory>

#include "screens/bases/WinCore2.h"

namespace framework {
class LoadMessage;
}

namespace screens {

/// One page of the drawn help.
class HelpWin : public WinCore2 {
public:
    /// Advice on a good life, and how the game is played.
    static constexpr int kAdvicePage = 1;
    static constexpr int kRulesPage = 2;

    explicit HelpWin(int page);
};

/// A page that shows one of the packaged texts, in the build's language.
class TxtHelpWin : public ViewBody {
public:
    static constexpr int kPrivacyPolicy = 1;

    explicit TxtHelpWin(int page = kPrivacyPolicy);
    ~TxtHelpWin() override;

    void cleanup() override;

private:
    const std::unique_ptr<framework::LoadMessage> loader_;
};

}  // namespace screens
