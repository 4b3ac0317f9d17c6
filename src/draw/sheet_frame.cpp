/*
 * Works out sheet sizes, draws two nested borders and places a ready-made title block through host
 * calls. PAPERSIZE yields the inner frame and margin that DRWFRAME takes as arguments, and
 * DRWFRAME hands the frame's lower right corner to INSERT_BTL. The block file is looked for in the
 * current folder first, then in the host's configuration folder.
 */
#include "draw/sheet_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "host/ph.h"
#include "rt/units.h"

namespace {

constexpr int kHostPath = 80;              // the host's path field
constexpr int32_t kTitleBlock = 998;       // block number of BTL.T
constexpr char kBlockFile[] = "BTL.T";
constexpr float kBindingMargin = 25.0f;

void closed_rectangle(float x1, float y1, float x2, float y2)
{
    const float x[5] = {x1, x2, x2, x1, x1};
    const float y[5] = {y1, y1, y2, y2, y1};
    const int32_t n = 5;
    PH_POLYLINE(n, x, y);
}

// The path of BTL.T in the host's configuration folder, empty when the host
// gives no folder or the path would not fit the host's field with its NUL.
std::string config_block_path(bool& too_long)
{
    char folder[kHostPath];
    std::memset(folder, ' ', sizeof folder);
    int32_t len = 0;
    PH_GETCFGDIR(len, "CFG       ", 10, folder, kHostPath);
    too_long = false;
    if (len <= 0) return {};
    const std::size_t block_name = sizeof kBlockFile;  // with its NUL
    // The name takes 6 bytes with its NUL, so a folder of 74 characters just fits the 80 and one
    // of 75 does not.
    if (len > kHostPath || static_cast<std::size_t>(len) + block_name > static_cast<std::size_t>(kHostPath)) {
        too_long = true;
        return {};
    }
    // No separator is added between the two, so the folder text must end with its own.
    return std::string(folder, static_cast<std::size_t>(len)) + kBlockFile;
}

void say_block_path_too_long()
{
    const char text[] = "图签块BTL.T的路径超过80个字符，未插入图签";
    PH_MSG(text, static_cast<int>(sizeof text - 1));
}

}  // namespace

void PAPERSIZE(const float& SHEET, float& W, float& H, float& M, int32_t& Z, float& F)
{
    while (F > 1.0f) F -= 1.0f;
    Z = 0;
    const float whole = std::trunc(SHEET);
    // Without this test 1.95 would be cut to sheet 1 and lengthened by 1.95. With it, the result
    // is sheet 2 with W = 559, while 1.5 gives sheet 1 with W = 806 * 1.5 = 1209.
    const bool near_two = std::fabs(SHEET - 2.0f) <= 0.1f;
    const float lengthen_w = near_two ? 1.0f : 1.0f + (SHEET - whole);
    const int sheet = near_two ? 2 : static_cast<int>(whole);
    switch (sheet) {
    case 0:
        W = 1154.0f, H = 821.0f, M = 10.0f;
        break;
    case 1:
        W = 806.0f, H = 574.0f * (1.0f + F), M = 10.0f;
        break;
    case 2:
        W = 559.0f, H = 400.0f * (1.0f + F), M = 10.0f;
        break;
    case 3:
        W = 390.0f, H = 287.0f * (1.0f + F), M = 5.0f;
        break;
    default:
        // W, H and M keep the caller's values here, but Z and F have already been changed.
        return;
    }
    W *= lengthen_w;
}

void DRWFRAME(const float& X0, const float& Y0, const float& W, const float& H, const float& M, const int32_t& TB)
{
    int32_t layer = 310, ltype = 1, width = 1, colour = 7, tag = 1;
    PH_SETPEN(layer, ltype, width, colour, tag);
    closed_rectangle(X0 - kBindingMargin, Y0 - M, X0 + W + M, Y0 + H + M);
    closed_rectangle(X0, Y0, X0 + W, Y0 + H);
    if (TB == 1) INSERT_BTL(X0 + W, Y0);
}

void INSERT_BTL(const float& X, const float& Y)
{
    std::string path;
    if (rt::file_exists(kBlockFile)) {
        path = kBlockFile;
    } else {
        bool too_long = false;
        path = config_block_path(too_long);
        if (too_long) {
            say_block_path_too_long();
            return;
        }
        if (path.empty() || !rt::file_exists(path)) return;
    }
    char name[kHostPath];
    std::memset(name, ' ', sizeof name);
    std::memcpy(name, path.data(), path.size());
    // The path is at most 79 characters by now, so the NUL stays inside the field.
    name[path.size()] = '\0';
    float ext[4] = {};
    // Starts as a failure, so a load that leaves it untouched inserts nothing.
    int32_t err = 1;
    PH_LOADBLOCK(name, kHostPath, kTitleBlock, ext, err);
    if (err != 0) return;
    // The first two entries are the shift: with ext[3] = 180 and X = 390 the block moves 210 to
    // the right.
    const float xform[9] = {X - ext[3], Y - ext[1], 0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f};
    const int32_t mode = 1;
    const float unset = 9999.0f;
    PH_INSERTBLOCK(kTitleBlock, mode, unset, unset, unset, xform);
}

void ITOTXT(const int32_t& N, char* TEXT, int TEXT_len, int32_t& LEN)
{
    if (TEXT == nullptr || TEXT_len <= 0) {
        LEN = 0;
        return;
    }
    const std::string digits = std::to_string(N);
    const auto field = static_cast<std::size_t>(TEXT_len);
    // For example -12 in a field of 5 gives "-12" and two blanks with LEN = 3, and in a field of 2
    // it gives "**" with LEN = 2.
    if (digits.size() > field) {
        std::memset(TEXT, '*', field);
        LEN = TEXT_len;
        return;
    }
    std::memcpy(TEXT, digits.data(), digits.size());
    std::memset(TEXT + digits.size(), ' ', field - digits.size());
    LEN = static_cast<int32_t>(digits.size());
}
