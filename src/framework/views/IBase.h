#pragma once

namespace framework {

/// What the display-list pool needs of an object: a way to close it.
class IBase {
public:
    virtual ~IBase() = default;
    virtual void removeAllChild(bool removeMe = true) = 0;
};

}  // namespace framework
