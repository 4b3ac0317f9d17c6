// CHzCmpnt as the component registry: the horizontal components of the
// foundation plan, one HzEntity per component, kept in one block per kind in
// kind order.  A component is addressed by its kind and its 1-based number
// within the kind; removing one renumbers the later ones of its kind, and the
// negative section ids (-n: the section of component n) are adjusted with
// them.  Ring beams stay ordered along their grid line.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/common/hz_entity.h"

class CHzSecLib;

struct KindBlock {
    int32_t first;  // list position (0-based over the whole list) of the block's first record
    int32_t end;    // one past the block's last record
    int32_t count;
};

class CHzCmpnt {
public:
    // Position of a node along a grid line; only compared with other positions.
    using NodePosition = std::function<int32_t(int32_t node, int32_t line)>;

    CHzCmpnt() = default;
    virtual ~CHzCmpnt() = default;
    CHzCmpnt(const CHzCmpnt&) = delete;
    CHzCmpnt& operator=(const CHzCmpnt&) = delete;

    // Adds, replaces (same grid line and nodes) or, with section 0, removes a
    // component; number = its number (0 when nothing happened), count = the
    // kind's count afterwards.  A kind outside 1..7 changes nothing.
    void AddEntity(int32_t kind, int32_t node1, int32_t node2, int32_t line, int32_t ecc,
                   int32_t section, int32_t& number, int32_t& count);
    // Ordered insertion, replacement or removal of a ring beam; its number, 0
    // when nothing was added.
    int32_t AddQBeamOrdered(const HzEntity& rec, const NodePosition& position, const CHzSecLib& lib);

    // Component number of a kind, nullptr outside 1..count.
    const HzEntity* GetEntity(int32_t kind, int32_t number) const;
    // Record at a 0-based position over the whole list, nullptr outside it.
    const HzEntity* EntityAt(int32_t position) const;
    int32_t FindNumber(int32_t kind, int32_t node1, int32_t node2, int32_t line) const;
    int32_t CountSameQBeam(int32_t node1, int32_t node2, int32_t line) const;
    int32_t KindCount(int32_t kind) const;
    // Where the block of a kind lies in the whole list.
    KindBlock KindRange(int32_t kind) const;

    // Deletes the components of a kind that use a section (and, for
    // parametric sections, those that refer to them); the number deleted.
    int32_t DeleteBySection(int32_t kind, int32_t section);
    // Deletes every component of a kind; its count afterwards (0).
    int32_t DeleteKind(int32_t kind);
    void RemoveAll();

    // Drawing state kept for the component drawers: 2 plan, 3 three-dimensional.
    int32_t DrawState() const { return draw_state_; }
    void SetDrawState(int32_t state) { draw_state_ = state; }

private:
    std::vector<HzEntity>& Block(int32_t kind) { return blocks_[static_cast<std::size_t>(kind - 1)]; }
    const std::vector<HzEntity>& Block(int32_t kind) const { return blocks_[static_cast<std::size_t>(kind - 1)]; }
    // Removes component `number` of a kind.  References to later components
    // follow their renumbering; references to the removed one take over its
    // section, so they never come to name another component.
    void RemoveNumber(int32_t kind, int32_t number);
    // Inserts rec as component `number` of a kind; references at or after it
    // follow.
    void InsertNumber(int32_t kind, int32_t number, const HzEntity& rec);
    // Adjusts the references -m of a kind after a change at number `at`:
    // kInserted moves m >= at up by one, kRemoved moves m > at down by one.
    enum class Change { kInserted, kRemoved };
    void RenumberRefs(int32_t kind, Change change, int32_t at);
    // The section a record stands for, resolved one level through -n.
    int32_t ResolvedSection(int32_t kind, int32_t section) const;

    std::array<std::vector<HzEntity>, kCmpntKinds> blocks_;
    int32_t draw_state_ = 0;
};

// The component registry, one of the global stores built in order when the module is loaded
// (stores/stores.cpp).
extern CHzCmpnt& theHzCmpnts;
