#pragma once

#include <memory>
#include <string>
#include <vector>

#include "life/actions/ChildVisit.h"
#include "life/actions/FriendVisit.h"
#include "life/windows/WindowLayer.h"

namespace life {

/// The windows that have no rule side of their own.
struct FriendWindow : Window, FriendVisit {};
struct ChildWindow : Window, ChildVisit {};
struct LifeOverWindow : Window {};
struct MiniGameWindow : Window {};

/// A window layer with no display: a stack of windows for a program to answer.
class HeadlessWindows : public WindowLayer {
public:
    /// The open windows, bottom to top.
    const std::vector<std::shared_ptr<Window>>& stack();
    /// The window that takes the taps, if it is of this kind.
    template <class Kind = Window>
    std::shared_ptr<Kind> top() {
        return stack().empty() ? nullptr : std::dynamic_pointer_cast<Kind>(stack_.back());
    }

    void addBoyWin() override;
    void addChildWin() override { stack_.push_back(std::make_shared<ChildWindow>()); }
    void addGameOverWin() override { stack_.push_back(std::make_shared<LifeOverWindow>()); }
    void addGameView() override { stack_.push_back(std::make_shared<MiniGameWindow>()); }
    void closeAllWindows() override { stack_.clear(); }

    runtime::Signal<const std::string&> toasted;

private:
    void showToast(const std::string& text) override { toasted.emit(text); }
    void showList(std::shared_ptr<ListWindow> list) override { stack_.push_back(std::move(list)); }
    void showDialog(std::shared_ptr<YesNoDialog> dialog) override { stack_.push_back(std::move(dialog)); }
    void showWedding(std::shared_ptr<WeddingDialog> wedding) override;
    void showTapBox(std::shared_ptr<TapBox> box) override { stack_.push_back(std::move(box)); }
    void showTitledBox(std::shared_ptr<TitledBox> box) override { stack_.push_back(std::move(box)); }

    std::vector<std::shared_ptr<Window>> stack_;
};

}  // namespace life
