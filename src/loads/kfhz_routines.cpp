#include "loads/kfhz_routines.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "host/ph.h"
#include "loads/host_folder.h"
#include "system/system.h"

namespace {

constexpr int32_t kNotStarted = -1;

// The program run from the host program folder, with its argument.
constexpr const char* kQubProgram = "QUBRV3.EXE";
constexpr const char* kQubArgument = "-KF";

int32_t RunQub()
{
    // Without a program folder there is no program to start (the name alone
    // would stand for a program at the root of the file system).
    const std::string folder = HostProgramFolder();
    if (folder.empty()) return kNotStarted;
    const std::optional<int> status = sys::run_program(folder + kQubProgram, {kQubArgument});
    return status ? *status : kNotStarted;
}

// X rounded to the nearest integer, halves away from zero, within the
// integer range (0 for a NaN).
int32_t Nint(float x)
{
    if (std::isnan(x)) return 0;
    const double r = std::round(static_cast<double>(x));
    if (r <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (r >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

}  // namespace

void RUNRFLOAD(int32_t& IERR)
{
    IERR = RunQub();
    if (IERR == 0) return;
    const char text[] = "RV数据有问题，人防荷载不能读入，请重新运行RV、KF程序";
    int32_t kind = 3;
    PH_MSGBOX(text, static_cast<int>(sizeof text - 1), kind);
}

void GETDOUBLEDATA1(const float& X, int32_t& I1, int32_t& I2, int32_t& I3, float& R)
{
    const int32_t k = Nint(X);
    I1 = k / 100000 * 10;
    I2 = k % 100 * 10;
    I3 = k / 100 % 1000 * 10;
    R = static_cast<float>(I1 + I2 + I3);
}

void GETIP(const int32_t& N, const int16_t* IA, const int32_t& IX, int32_t& IP)
{
    if (N <= 0) {
        IP = 1;
        return;
    }
    for (int32_t k = 1; k <= N; ++k) {
        if (IA[k - 1] < IX && IX <= IA[k]) {
            IP = k;
            return;
        }
    }
    IP = N + 1;
}

void CONFIRM2(const char*, int, const char*, int, const char*, int, const char*, int, const char*, int, int32_t&,
              int32_t&, int32_t*, int32_t*)
{
}

void OPENFILEDLG(const char*, int, const char*, int, char*, int, int32_t&) {}

int32_t IFINTHESTRING(const char*, int, const char*, int) { return 0; }

int32_t REREADRV() { return 0; }
