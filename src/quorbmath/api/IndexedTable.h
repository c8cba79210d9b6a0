#pragma once

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

// A keyed table laid out densely over a range of whole-number keys (years,
// ages), so that yearly loops look entries up by index instead of searching a
// map. A key outside the range reads the entry at the nearer end.
template<typename Value>
class IndexedTable
{
public:
    IndexedTable() = default;

    // Every key from first to last with the table's entry for it, or the
    // entry of the nearest key it holds (the lower one on a tie); `empty`
    // where the table holds nothing.
    template<typename Map, typename Convert>
    static IndexedTable nearestOf(const Map& table, int first, int last, Convert convert, Value empty = Value())
    {
        IndexedTable indexed;
        indexed._first = first;
        indexed._values.clear();
        for (int key = first; key <= last; ++key) {
            const auto entry = nearest(table, key);
            indexed._values.push_back(entry == table.end() ? empty : convert(entry->second));
        }
        return indexed;
    }

    // The whole key range of a table, first to last key it holds.
    template<typename Map, typename Convert>
    static IndexedTable of(const Map& table, Convert convert, Value empty = Value())
    {
        if (table.empty()) {
            return nearestOf(table, 0, 0, convert, empty);
        }
        return nearestOf(table, table.begin()->first, std::prev(table.end())->first, convert, empty);
    }

    const Value& at(int key) const
    {
        const int last = _first + int(_values.size()) - 1;
        return _values[size_t(std::clamp(key, _first, last) - _first)];
    }

    template<typename Map>
    static auto nearest(const Map& table, int key) -> typename Map::const_iterator
    {
        auto above = table.lower_bound(key);
        if (above == table.end()) {
            return table.empty() ? above : std::prev(above);
        }
        if (above->first == key || above == table.begin()) {
            return above;
        }
        auto below = std::prev(above);
        return (key - below->first <= above->first - key) ? below : above;
    }

private:
    int _first = 0;
    std::vector<Value> _values{Value()};
};
