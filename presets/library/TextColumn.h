#pragma once

#include <string>
#include <string_view>
#include <vector>

/** A list of texts in one block of memory, so that a pass over all of them reads it in order. */
class TextColumn
{
public:
    void add (std::string_view text)
    {
        bytes += text;
        starts.push_back (bytes.size());
    }

    /** Linear in the size. */
    void erase (size_t row)
    {
        const auto length = starts[row + 1] - starts[row];
        bytes.erase (starts[row], length);
        starts.erase (starts.begin() + static_cast<std::ptrdiff_t> (row) + 1);

        for (auto start = starts.begin() + static_cast<std::ptrdiff_t> (row) + 1;
             start != starts.end(); ++start)
            *start -= length;
    }

    [[nodiscard]] std::string_view operator[] (size_t row) const
    {
        return std::string_view (bytes).substr (starts[row], starts[row + 1] - starts[row]);
    }

private:
    std::string bytes;
    std::vector<size_t> starts { 0 };
};
