#pragma once

#include <algorithm>
#include <vector>

// Entries that each take a numbered place; the list reads in the order of the
// places, and entries at the same place keep the order in which they came.
// Lets each subsystem add its part of a sequence whose order the owner of the
// sequence fixes.
template <class T> class PlacedList
{
public:
    struct Entry
    {
        int place;
        T value;
    };

    void add(int place, T value)
    {
        const auto after = std::upper_bound(_entries.begin(), _entries.end(), place,
                                            [](int p, const Entry& entry) { return p < entry.place; });
        _entries.insert(after, Entry{place, std::move(value)});
    }

    const std::vector<Entry>& entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};
