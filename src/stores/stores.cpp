/*
 * Holds the single object that owns the component and load stores, and binds to its members the
 * global names through which other code reaches them. The references own nothing: they share the
 * object's lifetime, and binding one does not mean that the store behind it is already built.
 */
#include "stores/stores.h"

ModelStores theModelStores;

// Bound to members of a static object: constant-initialised, so every name is
// usable before any dynamic initialisation runs.
constinit CNetList& theNetList = theModelStores.netList;
constinit CNodeLoadData& theNodeLoads = theModelStores.nodeLoads;
constinit CComCoef& theComCoef = theModelStores.comCoef;
constinit CColCapData& theColCaps = theModelStores.colCaps;
constinit CLineLoadData& theLineLoads = theModelStores.lineLoads;
constinit CDjParaMap& theDjParaMap = theModelStores.djParaMap;
constinit CTjPolySecStore& thePolySecStore = theModelStores.polySecStore;
constinit CHzCmpnt& theHzCmpnts = theModelStores.hzCmpnts;
constinit CHzSecLib& theHzSecLib = theModelStores.hzSecLib;
constinit CWallJointMap& theWallJointMap = theModelStores.wallJointMap;
// The seven node maps share one type, so a name bound to the wrong member would still compile.
constinit CNodeCmpntMap& theNodeMapTj = theModelStores.nodeMapTj;
constinit CNodeCmpntMap& theNodeMapWall = theModelStores.nodeMapWall;
constinit CNodeCmpntMap& theNodeMapFBeam = theModelStores.nodeMapFBeam;
constinit CNodeCmpntMap& theNodeMapLBeam = theModelStores.nodeMapLBeam;
constinit CNodeCmpntMap& theNodeMapSlabBand = theModelStores.nodeMapSlabBand;
constinit CNodeCmpntMap& theNodeMapQBeam = theModelStores.nodeMapQBeam;
constinit CNodeCmpntMap& theNodeMapFWall = theModelStores.nodeMapFWall;
