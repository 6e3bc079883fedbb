#pragma once

#include "framework/loading/Loader.h"

namespace framework {

class ByteLoader;

/// A loader that starts on its address at once.
class LibraryLoader : public Loader {
public:
    /// Without `isContext` the file comes by way of a ByteLoader, and a failure calls nobody.
    explicit LibraryLoader(const std::string& address, std::function<void()> onComplete = {},
                           std::function<void()> onError = {}, bool isContext = true);
    ~LibraryLoader() override;

    void removeAllChild(bool removeMe = true) override;
    void cleanup() override;

private:
    void addByteLoader(const std::string& address);

    std::unique_ptr<ByteLoader> myByteLoader;
};

}  // namespace framework
