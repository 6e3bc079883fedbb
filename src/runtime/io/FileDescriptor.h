#pragma once

#include <utility>

#include "runtime/core/Bytes.h"

namespace runtime {

/// Owns an open file of the operating system; a negative number is none.
class FileDescriptor {
public:
    explicit FileDescriptor(int number = -1) : number_(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~FileDescriptor() { close(); }

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }

    /// Appends what can be read; true when the end was reached.
    bool readAll(Bytes& bytes) const;
    bool readAll(FileBytes& bytes) const;
    bool writeAll(ByteView bytes) const;
    bool close();

private:
    int number_;
};

}  // namespace runtime
