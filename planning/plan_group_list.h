#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/recording_plan.h"

namespace morvane {

// A plan's camera groups, a million of which may be reported: each is held in a few bytes and
// made into a CameraGroup again when it is asked for. Every group records for the plan's one
// duration. A group's recorder is not kept: a plan's reports do not show it.
class PlanGroupList {
public:
    // Hands out each group in turn, made again in a group the iterator keeps, whose name keeps
    // its room: a reference holds until the next group is asked for.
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
    // Room for groups and for names of nameBytes in all, so that neither moves as groups come.
    void Reserve(std::size_t groups, std::size_t nameBytes);
    // The duration of every group, which Add does not keep.
    void SetDuration(const EstimateSelection& duration);

    std::size_t size() const { return groups_.size(); }
    bool empty() const { return groups_.empty(); }
    CameraGroup operator[](std::size_t index) const;
    CameraGroup front() const { return (*this)[0]; }
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }
    // Every group as a CameraGroup, for what needs them all at once.
    std::vector<CameraGroup> Unpacked() const;

private:
    // Makes the group at index into group, over what it held.
    void Unpack(std::size_t index, CameraGroup& group) const;

    // The lists' positions are small; the name stands in names_.
    struct Packed {
        std::uint32_t nameOffset = 0;
        std::uint32_t nameLength = 0;
        std::uint32_t cameras = 0;
        std::uint32_t customKbps = 0;  // 0: the table's rate
        std::uint16_t audioKbps = 0;
        std::uint8_t standard = 0;
        std::uint8_t codec = 0;
        std::uint8_t resolution = 0;
        std::uint8_t quality = 0;
        std::uint8_t fps = 0;
        std::uint8_t gap = 0;
        std::uint8_t hoursPerDay = 0;
        std::uint8_t motionPercent = 0;
        std::uint8_t scene = 0;
        std::uint8_t nightHours = 0;
        std::uint16_t nightFactorPercent = 0;
        std::uint16_t keepDays = 0;  // 0: the plan's duration
        // The name of the group it streams for, after its own name in names_.
        std::uint32_t streamOfLength = 0;
    };

    std::vector<Packed> groups_;
    std::string names_;
    EstimateSelection duration_;
};

}  // namespace morvane
