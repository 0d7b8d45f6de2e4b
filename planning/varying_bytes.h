#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace morvane {

// Records of a plain type, each kept as the bytes in which the records differ from the first: a
// million camera groups that share most of their settings take a few bytes each, where whole
// copies would take several times the memory, and on a million groups writing and reading it
// costs more than the reports' own work on them. The record is taken as four-byte words; of a
// word that differs, the low one, two or all four bytes of its value are kept, as few as its
// values need. A record comes back byte for byte as it was added.
template <typename Record>
requires std::is_trivially_copyable_v<Record> &&
    (sizeof(Record) % sizeof(std::uint32_t) == 0) class VaryingBytes {
public:
    // Room for records, taken once they are known to differ.
    void Reserve(std::size_t records) { reserved_ = records; }

    void Add(const Record& record) {
        const Words words = WordsOf(record);
        if (count_ == 0) {
            first_ = record;
            firstWords_ = words;
        } else if (DiffersOutsideKept(words)) {
            Widen(words);
        }
        Store(words);
        ++count_;
    }

    // Makes record the one at index. Each word of its own is written whole, so that a field read
    // next comes straight from that write.
    void CopyTo(std::size_t index, Record& record) const {
        record = first_;
        const unsigned char* own = varying_.data() + index * recordBytes_;
        auto* bytes = reinterpret_cast<unsigned char*>(&record);
        own = ReadLow<std::uint8_t>(own, byWidth_[0], bytes);
        own = ReadLow<std::uint16_t>(own, byWidth_[1], bytes);
        ReadLow<std::uint32_t>(own, byWidth_[2], bytes);
    }

    std::size_t size() const { return count_; }

private:
    using Words = std::array<std::uint32_t, sizeof(Record) / sizeof(std::uint32_t)>;

    static Words WordsOf(const Record& record) {
        Words words;
        std::memcpy(words.data(), &record, sizeof(Record));
        return words;
    }

    // A word where the records differ: its place, and the first record's value of it without
    // the low bytes that each record keeps.
    struct Kept {
        std::uint32_t word = 0;
        std::uint32_t base = 0;
    };

    // The low bits of a word that hold where value differs from first: none, or one, two or all
    // four bytes.
    static std::uint32_t LowBitsFor(std::uint32_t value, std::uint32_t first) {
        const std::uint32_t difference = value ^ first;
        return difference == 0        ? 0
               : difference <= 0xff   ? 0xff
               : difference <= 0xffff ? 0xffff
                                      : ~std::uint32_t{0};
    }

    template <typename Low>
    static unsigned char* WriteLow(const Words& words, const std::vector<Kept>& kept,
                                   unsigned char* to) {
        for (const Kept& each : kept) {
            const auto low = static_cast<Low>(words[each.word]);
            std::memcpy(to, &low, sizeof(low));
            to += sizeof(low);
        }
        return to;
    }

    template <typename Low>
    static const unsigned char* ReadLow(const unsigned char* from, const std::vector<Kept>& kept,
                                        unsigned char* bytes) {
        for (const Kept& each : kept) {
            Low low;
            std::memcpy(&low, from, sizeof(low));
            from += sizeof(low);
            const std::uint32_t value = each.base | low;
            std::memcpy(bytes + each.word * sizeof(value), &value, sizeof(value));
        }
        return from;
    }

    // Whether the record differs from the first outside the low bytes kept of each word; a loop
    // without branches, as it runs for every record.
    bool DiffersOutsideKept(const Words& words) const {
        std::uint32_t difference = 0;
        for (std::size_t i = 0; i < words.size(); ++i) {
            difference |= (words[i] ^ firstWords_[i]) & ~covered_[i];
        }
        return difference != 0;
    }

    void Store(const Words& words) {
        const std::size_t end = varying_.size();
        varying_.resize(end + recordBytes_);
        unsigned char* own = varying_.data() + end;
        own = WriteLow<std::uint8_t>(words, byWidth_[0], own);
        own = WriteLow<std::uint16_t>(words, byWidth_[1], own);
        WriteLow<std::uint32_t>(words, byWidth_[2], own);
    }

    // Keeps as many low bytes of each word as the record needs, and stores every record before it
    // again with them.
    void Widen(const Words& words) {
        VaryingBytes wider;
        wider.first_ = first_;
        wider.firstWords_ = firstWords_;
        wider.reserved_ = reserved_;
        for (std::size_t i = 0; i < words.size(); ++i) {
            wider.covered_[i] = std::max(covered_[i], LowBitsFor(words[i], firstWords_[i]));
            const std::uint32_t covered = wider.covered_[i];
            if (covered != 0) {
                const std::size_t width = covered == 0xff ? 0 : covered == 0xffff ? 1 : 2;
                wider.byWidth_[width].push_back(
                    {static_cast<std::uint32_t>(i), firstWords_[i] & ~covered});
                wider.recordBytes_ += std::size_t{1} << width;
            }
        }
        wider.varying_.reserve(std::max(reserved_, count_ + 1) * wider.recordBytes_);
        Record record;
        for (std::size_t index = 0; index < count_; ++index) {
            CopyTo(index, record);
            wider.Store(WordsOf(record));
        }
        wider.count_ = count_;
        *this = std::move(wider);
    }

    Record first_{};
    Words firstWords_{};
    // The low bits of each word that records keep, where they differ from the first.
    Words covered_{};
    // The words kept by one, two and four low bytes, in that order in each record.
    std::array<std::vector<Kept>, 3> byWidth_;
    std::size_t recordBytes_ = 0;
    // Each record's kept bytes, record after record.
    std::vector<unsigned char> varying_;
    std::size_t count_ = 0;
    std::size_t reserved_ = 0;
};

}  // namespace morvane
