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

    [[nodiscard]] std::string_view operator[] (size_t row) const
    {
        return std::string_view (bytes).substr (starts[row], starts[row + 1] - starts[row]);
    }

private:
    std::string bytes;
    std::vector<size_t> starts { 0 };
};
