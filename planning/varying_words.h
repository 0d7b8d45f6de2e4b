#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace morvane {

// Records of a plain type, each kept as the four-byte words in which the records differ from the
// first: a million camera groups that share most of their settings take a few words each, where
// whole copies would take over twice the memory, and on a million groups writing and reading it
// costs more than the reports' own work on them. A record comes back byte for byte as it was
// added.
template <typename Record>
requires std::is_trivially_copyable_v<Record> &&
    (sizeof(Record) % sizeof(std::uint32_t) == 0) class VaryingWords {
public:
    // Room for records, taken once they are known to differ.
    void Reserve(std::size_t records) { reserved_ = records; }

    void Add(const Record& record) {
        const auto words = std::bit_cast<Words>(record);
        if (count_ == 0) {
            first_ = record;
        } else if (DiffersWhereShared(words)) {
            Widen(words);
        }
        const std::size_t end = varying_.size();
        varying_.resize(end + positions_.size());
        std::uint32_t* own = varying_.data() + end;
        for (const std::size_t position : positions_) {
            *own++ = words[position];
        }
        ++count_;
    }

    // Makes record the one at index. Its own words are written whole, so that a field read next
    // comes straight from that write.
    void CopyTo(std::size_t index, Record& record) const {
        record = first_;
        const std::uint32_t* own = varying_.data() + index * positions_.size();
        auto* bytes = reinterpret_cast<unsigned char*>(&record);
        for (const std::size_t position : positions_) {
            std::memcpy(bytes + position * sizeof(std::uint32_t), own++, sizeof(std::uint32_t));
        }
    }

    std::size_t size() const { return count_; }

private:
    using Words = std::array<std::uint32_t, sizeof(Record) / sizeof(std::uint32_t)>;

    // Whether the record differs from the first in a word that every record so far shares; a
    // loop without branches, as it runs for every record.
    bool DiffersWhereShared(const Words& words) const {
        const auto first = std::bit_cast<Words>(first_);
        std::uint32_t difference = 0;
        for (std::size_t i = 0; i < words.size(); ++i) {
            difference |= (words[i] ^ first[i]) & shared_[i];
        }
        return difference != 0;
    }

    // Keeps the words where the record differs from the shared ones for every record: those
    // before it take the first record's.
    void Widen(const Words& words) {
        const auto first = std::bit_cast<Words>(first_);
        const std::size_t kept = positions_.size();
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (shared_[i] != 0 && words[i] != first[i]) {
                shared_[i] = 0;
                positions_.push_back(i);
            }
        }
        std::vector<std::uint32_t> widened;
        widened.reserve(std::max(reserved_, count_ + 1) * positions_.size());
        for (std::size_t record = 0; record < count_; ++record) {
            const auto own = varying_.begin() + static_cast<std::ptrdiff_t>(record * kept);
            widened.insert(widened.end(), own, own + static_cast<std::ptrdiff_t>(kept));
            for (std::size_t added = kept; added < positions_.size(); ++added) {
                widened.push_back(first[positions_[added]]);
            }
        }
        varying_ = std::move(widened);
    }

    Record first_{};
    // All bits set where every record has the first one's word.
    Words shared_ = [] {
        Words all;
        all.fill(~std::uint32_t{0});
        return all;
    }();
    // The words where the records differ, in the order they first differed.
    std::vector<std::size_t> positions_;
    // Each record's words at positions_, record after record.
    std::vector<std::uint32_t> varying_;
    std::size_t count_ = 0;
    std::size_t reserved_ = 0;
};

}  // namespace morvane
