#pragma once

enum class SortColumn
{
    Name,
    Category,
    Author,
    Bank
};

/** The order of the filter's results. */
struct SortOrder
{
    SortColumn column = SortColumn::Name;
    bool descending = false;

    /** Favourites lead in either direction. */
    bool favouritesFirst = true;
};
