#pragma once

#include <QString>

// An option that is either set to a value or not set at all: an element's own choice, or
// nothing so that the answer of its base parameters shows through. The value of an unset
// option is the type's empty value (false, 0, an empty text), which is what callers take
// when they need a plain answer. Copied by value.
template <typename T>
class TriState
{
public:
    // Not set.
    TriState() = default;
    // Set to value.
    TriState(const T &v) : unset(false), value(v) {}
    virtual ~TriState() = default;
    TriState(const TriState &) = default;
    TriState &operator=(const TriState &) = default;

    [[nodiscard]] bool IsSet() const { return !unset; }

    // Equal when both are unset, or both set to equal values.
    bool operator==(const TriState &other) const
    {
        return unset == other.unset && (unset || value == other.value);
    }
    bool operator!=(const TriState &other) const { return !(*this == other); }

    bool unset = true;
    T value = T();
};

class TriStateBool : public TriState<bool>
{
public:
    using TriState<bool>::TriState;
    TriStateBool() = default;
    TriStateBool(const TriState<bool> &other) : TriState<bool>(other) {}
};

class TriStateInt : public TriState<int>
{
public:
    using TriState<int>::TriState;
    TriStateInt() = default;
    TriStateInt(const TriState<int> &other) : TriState<int>(other) {}
};

class TriStateQString : public TriState<QString>
{
public:
    using TriState<QString>::TriState;
    TriStateQString() = default;
    TriStateQString(const TriState<QString> &other) : TriState<QString>(other) {}
};
