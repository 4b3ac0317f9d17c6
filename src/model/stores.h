// The global stores of the component model and the loads.  They are the
// members of one object, declared in the order in which they are built when
// the module is loaded (and destroyed in reverse when it is unloaded); the
// names the rest of the module uses are references to those members.  No
// constructor or destructor here touches the host or a shared record.
#pragma once

#include "loads/com_coef.h"
#include "loads/line_loads.h"
#include "loads/node_loads.h"
#include "model/col_caps.h"
#include "model/dj_para_map.h"
#include "model/hz_cmpnt.h"
#include "model/net_list.h"
#include "model/node_cmpnt_map.h"
#include "model/poly_sec_store.h"
#include "model/sec_lib.h"
#include "model/wall_joint_map.h"

struct ModelStores {
    CNetList netList;
    CNodeLoadData nodeLoads;
    CComCoef comCoef;
    CColCapData colCaps;
    CLineLoadData lineLoads;
    CDjParaMap djParaMap;
    CTjPolySecStore polySecStore;
    CHzCmpnt hzCmpnts;
    CHzSecLib hzSecLib;
    CWallJointMap wallJointMap;
    CNodeCmpntMap nodeMapTj;
    CNodeCmpntMap nodeMapWall;
    CNodeCmpntMap nodeMapFBeam;
    CNodeCmpntMap nodeMapLBeam;
    CNodeCmpntMap nodeMapSlabBand;
    CNodeCmpntMap nodeMapQBeam;
    CNodeCmpntMap nodeMapFWall;
};

extern ModelStores theModelStores;

extern CNetList& theNetList;
extern CNodeLoadData& theNodeLoads;
extern CComCoef& theComCoef;
extern CColCapData& theColCaps;
extern CLineLoadData& theLineLoads;
extern CDjParaMap& theDjParaMap;
extern CTjPolySecStore& thePolySecStore;
extern CHzCmpnt& theHzCmpnts;
extern CHzSecLib& theHzSecLib;
extern CWallJointMap& theWallJointMap;
extern CNodeCmpntMap& theNodeMapTj;
extern CNodeCmpntMap& theNodeMapWall;
extern CNodeCmpntMap& theNodeMapFBeam;
extern CNodeCmpntMap& theNodeMapLBeam;
extern CNodeCmpntMap& theNodeMapSlabBand;
extern CNodeCmpntMap& theNodeMapQBeam;
extern CNodeCmpntMap& theNodeMapFWall;
