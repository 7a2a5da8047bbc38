#pragma once
// A class's layout properties as one table: the name a layout gives (case does not count) and
// how the value reaches the object.
#include <cstddef>

#include "zub/Layout.h"

template <class T>
struct TLayoutProperty {
    const char* Name;
    // nullptr: a layout may give the property (designer data), the class does without it
    void (*Set)(T& target, const TLayoutValue& value);
};

// Sets the property of the table named name; false when the table has none of that name.
template <class T, std::size_t N>
bool SetTableProperty(const TLayoutProperty<T> (&table)[N], T& target, const String& name,
                      const TLayoutValue& value)
{
    for (const TLayoutProperty<T>& p : table)
        if (SameText(name, p.Name)) {
            if (p.Set) p.Set(target, value);
            return true;
        }
    return false;
}
