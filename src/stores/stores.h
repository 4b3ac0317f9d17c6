// The global stores of the component model and the loads.  They are the
// members of one object, declared in the order in which they are built when
// the module is loaded (and destroyed in reverse when it is unloaded); the
// names the rest of the module uses are references to those members, each
// declared beside its store's class, so that a subsystem reaches its own
// stores without this object.  No constructor or destructor here touches the
// host or a shared record.
//
// Each member's type passes through Slot, which is the type itself in the
// module; a test puts a logging wrapper there to watch the order in which
// the members are built and destroyed.
#pragma once

#include <type_traits>

#include "loads/com_coef.h"
#include "loads/line_loads.h"
#include "loads/node_loads.h"
#include "model/caps/col_caps.h"
#include "model/caps/dj_para_map.h"
#include "model/grid/net_list.h"
#include "model/registry/hz_cmpnt.h"
#include "model/registry/node_cmpnt_map.h"
#include "model/registry/wall_joint_map.h"
#include "model/sections/poly_sec_store.h"
#include "model/sections/sec_lib.h"

template <template <class> class Slot>
struct BasicModelStores {
    Slot<CNetList> netList;
    Slot<CNodeLoadData> nodeLoads;
    Slot<CComCoef> comCoef;
    Slot<CColCapData> colCaps;
    Slot<CLineLoadData> lineLoads;
    Slot<CDjParaMap> djParaMap;
    Slot<CTjPolySecStore> polySecStore;
    Slot<CHzCmpnt> hzCmpnts;
    Slot<CHzSecLib> hzSecLib;
    Slot<CWallJointMap> wallJointMap;
    Slot<CNodeCmpntMap> nodeMapTj;
    Slot<CNodeCmpntMap> nodeMapWall;
    Slot<CNodeCmpntMap> nodeMapFBeam;
    Slot<CNodeCmpntMap> nodeMapLBeam;
    Slot<CNodeCmpntMap> nodeMapSlabBand;
    Slot<CNodeCmpntMap> nodeMapQBeam;
    Slot<CNodeCmpntMap> nodeMapFWall;
};

using ModelStores = BasicModelStores<std::type_identity_t>;

extern ModelStores theModelStores;
