#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "runtime/display/Picture.h"

namespace runtime {

/// Keeps something made from a picture at a size, until the picture is gone or the memory is wanted.
template <class Item>
class PictureCache {
public:
    explicit PictureCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

    std::size_t bytes() const { return bytes_; }
    /// It holds from the next trim on.
    void setBudget(std::size_t bytes) { budget_ = bytes; }

    Item* find(const PictureRef& picture, int columns, int rows) {
        const auto found = entries_.find({picture.get(), columns, rows});
        return found == entries_.end() ? nullptr : use(found->second);
    }

    /// What was made at the largest width.
    Item* findWidest(const PictureRef& picture) {
        auto widest = entries_.upper_bound({picture.get(), kAnySize, kAnySize});
        if (widest == entries_.begin() || std::get<0>((--widest)->first) != picture.get()) return nullptr;
        return use(widest->second);
    }

    Item& add(const PictureRef& picture, int columns, int rows, Item item, std::size_t bytes) {
        const auto [place, added] =
            entries_.try_emplace({picture.get(), columns, rows}, Entry{picture, std::move(item), bytes});
        if (added) bytes_ += bytes;
        return *use(place->second);
    }

    /// Drops what belongs to pictures that are gone and then, while over the budget, what was used longest ago. What
    /// has been used since the last trim stays, so that a scene larger than the budget is not made anew for every
    /// frame.
    void trim() {
        dropIf([](const Entry& entry) { return entry.picture.expired(); });
        if (bytes_ > budget_) {
            std::vector<std::pair<std::uint64_t, std::size_t>> uses;
            for (const auto& [key, entry] : entries_) uses.emplace_back(entry.usedAt, entry.bytes);
            std::sort(uses.begin(), uses.end());
            std::uint64_t staleUpTo = 0;
            std::size_t left = bytes_;
            for (const auto& [usedAt, size] : uses) {
                if (left <= budget_ || usedAt > trimmedAt_) break;
                staleUpTo = usedAt;
                left -= size;
            }
            dropIf([staleUpTo](const Entry& entry) { return entry.usedAt <= staleUpTo; });
        }
        trimmedAt_ = clock_;
    }

    void clear() {
        entries_.clear();
        bytes_ = 0;
    }

private:
    static constexpr int kAnySize = 1 << 30;

    struct Entry {
        /// Pictures are made by std::make_shared, so this also keeps the address in the key from being reused.
        std::weak_ptr<const Picture> picture;
        Item item;
        std::size_t bytes = 0;
        std::uint64_t usedAt = 0;
    };

    Item* use(Entry& entry) {
        entry.usedAt = ++clock_;
        return &entry.item;
    }

    template <class Test>
    void dropIf(Test test) {
        std::erase_if(entries_, [&](const auto& each) {
            if (!test(each.second)) return false;
            bytes_ -= each.second.bytes;
            return true;
        });
    }

    std::map<std::tuple<const Picture*, int, int>, Entry> entries_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
    std::uint64_t trimmedAt_ = 0;
};

}  // namespace runtime
