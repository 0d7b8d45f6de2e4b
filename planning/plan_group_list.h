#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/recording_plan.h"
#include "planning/varying_bytes.h"

namespace morvane {

// A plan's camera groups, a million of which may be reported: each is held as the bytes of its
// settings that differ from other groups' and as its texts, and made into a CameraGroup again
// when it is asked for. Every group records for the plan's one duration.
class PlanGroupList {
public:
    // Hands out each group in turn, made again in a group the iterator keeps, whose texts keep
    // their room: a reference holds until the next group is asked for.
    class Iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using value_type = CameraGroup;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const PlanGroupList& list, std::size_t index) : list_(&list), index_(index) {}
        const CameraGroup& operator*() const {
            list_->Unpack(index_, current_);
            return current_;
        }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        void operator++(int) { ++index_; }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        const PlanGroupList* list_ = nullptr;
        std::size_t index_ = 0;
        mutable CameraGroup current_;
    };

    void Add(const CameraGroup& group);
    // Adds the group under the name given in place of its own.
    void Add(const CameraGroup& group, std::string_view name);
    // Room for groups and for texts of textBytes in all, so that neither moves as groups come.
    void Reserve(std::size_t groups, std::size_t textBytes);
    // The duration of every group, which Add does not keep.
    void SetDuration(const EstimateSelection& duration);

    std::size_t size() const { return settings_.size(); }
    bool empty() const { return settings_.size() == 0; }
    CameraGroup operator[](std::size_t index) const;
    CameraGroup front() const { return (*this)[0]; }
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }
    // Every group as a CameraGroup, for what needs them all at once.
    std::vector<CameraGroup> Unpacked() const;

private:
    // Makes the group at index into group, over what it held.
    void Unpack(std::size_t index, CameraGroup& group) const;

    using TextLengths = std::array<std::uint32_t, kGroupTextCount>;

    VaryingBytes<GroupSettings> settings_;
    // Each group's texts one after another, in the field table's order.
    std::string texts_;
    // Where each group's texts start in texts_. A plan's texts come from its file, whose limit
    // keeps them far below 4 GiB.
    std::vector<std::uint32_t> textStarts_;
    // The lengths of each group's texts, which but for the name's are mostly alike.
    VaryingBytes<TextLengths> textLengths_;
    EstimateSelection duration_;
};

}  // namespace morvane
