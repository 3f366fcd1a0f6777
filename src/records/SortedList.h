// A list that keeps its records in the order of their keys.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

// Keeps a vector ordered by the records' own operator<, so that lookups can use binary search.
// Adding and finding both rely on that order being intact. The writable element access does not
// sort again, so a record whose key is to change has to be detached and added anew.
template <class Record> class TSortedList {
public:
    // Gives the index that the record got.
    int Add(Record record) {
        // Among equal keys the new record goes last: with A, B, B, C a further B gets index 3.
        const auto added =
            Records.insert(std::ranges::upper_bound(Records, record, std::less<>()), std::move(record));
        return added - Records.begin();
    }
    void Detach(int index) { Records.erase(Records.begin() + index); }

    // Gives the first of several equal records, or nullopt.
    std::optional<int> Find(const Record& withKey) const {
        const auto found = std::ranges::lower_bound(Records, withKey, std::less<>());
        return found != end() && *found == withKey ? std::optional<int>(found - begin()) : std::nullopt;
    }

    int Count() const { return std::ssize(Records); }
    const Record& operator[](int index) const { return Records[index]; }
    Record& operator[](int index) { return Records[index]; }
    auto begin() const { return Records.begin(); }
    auto end() const { return Records.end(); }
    auto begin() { return Records.begin(); }
    auto end() { return Records.end(); }

private:
    std::vector<Record> Records;
};
