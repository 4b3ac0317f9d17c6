// CColCapData: the column-cap types and the column caps placed.  A cap is
// the enlarged block at the foot of a column; its type gives its plan sizes
// (both not 0: a rectangle; else the cap follows the column) and the heights
// added by kind of request.  Both lists are numbered from 0; an index outside
// its list reads zeros and writes nothing.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

struct CapType {
    int32_t size1 = 0;
    int32_t size2 = 0;
    int32_t offset1 = 0;
    int32_t offset2 = 0;

    bool operator==(const CapType&) const = default;
    bool Rectangular() const { return size1 != 0 && size2 != 0; }
};
static_assert(sizeof(CapType) == 16);

struct ColCap {
    int32_t key = 0;     // node key
    int32_t column = 0;  // column of the structural model, from 1; 0 none
    int32_t type = 0;    // cap-type index, from 0
    float value = 0.0f;  // level or height; above kValueToSet still to be set
};
static_assert(sizeof(ColCap) == 16);

class CColCapData {
public:
    // Values above this stand for a value still to be set.
    static constexpr float kValueToSet = 100000.0f;

    CColCapData() = default;
    virtual ~CColCapData() = default;
    CColCapData(const CColCapData&) = delete;
    CColCapData& operator=(const CColCapData&) = delete;

    void RemoveAll();

    // ---- Cap types ----
    // Appends a type; its index.
    int32_t AddCapType(const CapType& t);
    // The index of an equal type, appending one when there is none; true when added.
    std::pair<int32_t, bool> AddCapTypeUnique(const CapType& t);
    // Deletes type t with every cap of it; the caps of higher types follow.
    void DeleteCapType(int32_t t);
    // Type t = the values, appending empty types until index t exists.
    void SetCapType(int32_t t, const CapType& values);
    int32_t CapTypeCount() const { return static_cast<int32_t>(types_.size()); }
    CapType CapTypeAt(int32_t t) const;

    // ---- Caps ----
    // Appends a cap; its index.
    int32_t AddCap(const ColCap& cap);
    int32_t CapCount() const { return static_cast<int32_t>(caps_.size()); }
    ColCap CapAt(int32_t i) const;
    // The index of the first cap with the key, -1 when there is none.
    int32_t FindCap(int32_t key) const;
    // The first cap with the key takes the type and value (its column
    // stays); with none a new cap is appended.  The cap's index.
    int32_t SetCapByKey(int32_t key, int32_t column, float value, int32_t type);
    // Removes the first cap with the key.
    void DeleteCapByKey(int32_t key);
    // Every cap whose value is still to be set takes values[its index]; caps
    // past the values keep theirs.
    void UpdateValues(std::span<const float> values);

private:
    bool ValidType(int32_t t) const { return t >= 0 && t < CapTypeCount(); }
    bool ValidCap(int32_t i) const { return i >= 0 && i < CapCount(); }

    std::vector<CapType> types_;
    std::vector<ColCap> caps_;
};

// The column-cap table, one of the global stores built in order when the module is loaded
// (stores/stores.cpp).
extern CColCapData& theColCaps;
