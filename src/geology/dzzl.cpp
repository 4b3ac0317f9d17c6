// The geology input runs on the host's prompts, file dialog, menu, picks and
// number input.  Esc at any step leaves that step; Esc at the menu (or at the
// file choice) ends the input, so it always ends once the user stops
// answering.
#include "geology/dzzl.h"

#include <algorithm>
#include <array>
#include <string>

#include "draw/layer_switches.h"
#include "geology/placement/placement.h"
#include "geology/read_dz.h"
#include "host/ph.h"
#include "loads/kfhz_routines.h"
#include "rt/text_field.h"
#include "rt/units.h"
#include "shared/cdzdata.h"

namespace {

constexpr int kNameField = 80;
constexpr int32_t kMeshLayer = 44;
constexpr int32_t kMeshColour = 12, kErased = 0;
constexpr int32_t kTaken = 0, kEsc = 1, kTracking = 2;
constexpr int32_t kMenuKey = 6;
constexpr int32_t kNoKey = 9999;

enum Item { kLeave = 1, kMove = 2, kRotate = 3, kHelp = 4 };
constexpr char kMenuItems[] = "退  出   平  移   旋  转   帮  助   ";
constexpr int kItemLength = 9;
static_assert(sizeof kMenuItems - 1 == 4 * kItemLength);

// Kept from one input to the next: the name proposed, and the base point of
// the last move or the last centre of rotation.
std::array<char, kNameField> proposed = [] {
    std::array<char, kNameField> a{};
    a.fill(' ');
    return a;
}();
float base_x = 0.0f, base_y = 0.0f;

void prompt(std::string_view text) { PH_PROMPT(text.data(), static_cast<int>(text.size())); }

std::string work_folder()
{
    char path[kNameField];
    int32_t len = 0;
    PH_GETPATH("WORK", 4, 4, path, kNameField, len);
    return std::string(path, static_cast<std::size_t>(std::clamp(len, 0, kNameField)));
}

void mesh_pen(int32_t colour)
{
    int32_t layer = kMeshLayer, ltype = 1, width = 1, tag = 1;
    PH_SETPEN(layer, ltype, width, colour, tag);
}

void draw_mesh()
{
    const Placement p = stored_placement();
    DZPMT2(p.x0, p.y0, p.xc, p.yc, p.angle);
}

void erase_mesh()
{
    mesh_pen(kErased);
    draw_mesh();
}

bool escaped() { return PH_ESCPRESSED() != 0; }

// Step 2: the name to propose.
void propose_name()
{
    if (CDZFILE.LOADED == 1) rt::set_field(proposed.data(), kNameField, rt::field_text(CDZFILE.DZNAME));
    if (!rt::field_text(proposed.data(), kNameField).empty()) return;
    rt::set_field(proposed.data(), kNameField, work_folder() + "F.DZ");
}

// Step 3: the file dialog until a file that exists is chosen; false when the
// user leaves, or when the dialog hands back a name just found missing (it
// would be offered for ever).
bool choose_file(std::string& name)
{
    std::string missing;
    for (;;) {
        char filter[256];
        rt::set_field(filter, sizeof filter,
                      "地质资料文件(*.dz)|*.dz|文本文件(*.txt)|*.txt|所有文 件(*.*)|*.*||");
        const char title[] = "请选择地质资料数据文件";
        int32_t key = kNoKey;
        OPENFILEDLG(title, sizeof title - 1, filter, sizeof filter, proposed.data(), kNameField, key);
        if (escaped() || key == kEsc) return false;
        name = std::string(rt::field_text(proposed.data(), kNameField));
        if (!name.empty() && name == missing) return false;
        if (rt::file_exists(name)) break;
        PH_CLEARPROMPT();
        prompt("没有以上地质资料数据文件,请重新输入 \\");
        rt::set_field(CDZFILE.DZNAME, "");
        missing = name;
    }
    const std::string folder = work_folder();
    IFINTHESTRING(folder.data(), static_cast<int>(folder.size()), name.data(), static_cast<int>(name.size()));
    rt::set_field(CDZFILE.DZNAME, name);
    return true;
}

// The target of a move picked with the mesh following the cursor; Esc puts
// the placement back.
void move_mesh()
{
    PH_CLEARPROMPT();
    prompt("请输入地质资料坐标基点.");
    int32_t key = kTaken;
    PH_GETPOINT2(0, CDZFILE.DZXC, CDZFILE.DZYC, base_x, base_y, key);
    if (escaped() || key != kTaken) return;
    prompt("请输入地质资料坐标平移目标点.");
    erase_mesh();
    const Placement before = stored_placement();
    PH_DELLAYER(kMeshLayer);
    mesh_pen(kMeshColour);
    PH_XORMODE(1);
    for (;;) {
        key = kTracking;
        draw_mesh();
        float x = base_x, y = base_y;
        PH_GETPOINT2(0, base_x, base_y, x, y, key);
        draw_mesh();
        if (escaped()) {
            store_placement(before);
            break;
        }
        Placement p = stored_placement();
        p.xc += x - base_x;
        p.yc += y - base_y;
        p.x0 -= x - base_x;
        p.y0 -= y - base_y;
        store_placement(p);
        if (key == kTaken || key == kEsc) break;
        base_x = x;
        base_y = y;
    }
    PH_XORMODE(0);
    draw_mesh();
}

void rotate_mesh()
{
    prompt("旋转中心位置 \\");
    int32_t key = kTaken;
    float x = base_x, y = base_y;
    PH_GETPOINT2(0, base_x, base_y, x, y, key);
    if (escaped()) return;
    const char ask[] = "输入旋转角度(逆时针为正) :\\";
    float angle = 0.0f;
    PH_ASKREAL(ask, sizeof ask - 1, 1, angle, key);
    if (escaped()) return;
    erase_mesh();
    PH_DELLAYER(kMeshLayer);
    base_x = x;
    base_y = y;
    Placement p = stored_placement();
    p.xc = x;
    p.yc = y;
    p.angle = angle;
    store_placement(p);
    mesh_pen(kMeshColour);
    draw_mesh();
}

// Step 6: the menu until the user leaves (by its item or with Esc).
void menu_loop()
{
    for (;;) {
        int32_t key = kMenuKey, choice = 0;
        PH_MENU(4, kMenuItems, kItemLength, choice, key);
        if (key == kEsc || (key == kTaken && choice == kLeave)) {
            erase_mesh();
            PH_DELLAYER(kMeshLayer);
            return;
        }
        if (key != kTaken) continue;
        if (choice == kMove) move_mesh();
        if (choice == kRotate) rotate_mesh();
        if (choice == kHelp) PH_HELP(0);
    }
}

void read_and_place(const std::string& name)
{
    int32_t ierr = 0;
    READ_DZ(name.data(), static_cast<int>(name.size()), ierr);
    if (ierr == 0) CDZFILE.LOADED = 1;
    prompt("平移和旋转地质网格平面图 \\");
    mesh_pen(kMeshColour);
    draw_mesh();
    PH_XORMODE(0);
    mesh_pen(kMeshColour);
    draw_mesh();
    menu_loop();
}

} // namespace

void DZZL()
{
    KEPLAYSWICH(1);
    KEPLAYSWICH(0);
    PH_GRIDEDIT(1);
    propose_name();
    std::string name;
    if (choose_file(name)) read_and_place(name);
    PH_GRIDEDIT(0);
    KEPLAYSWICH(9999);
    PH_REGENVIEW();
}
