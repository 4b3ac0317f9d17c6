// Any numbers given to the pile analysis's numeric routines (strengths of
// both editions, the round-section design of both editions, the head
// coefficients) end without a fault: the searches are bounded whatever the
// forces, sizes and strengths, finite or not.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "geology/pile/head_coefficients.h"
#include "geology/pile/pile_steel.h"
#include "geology/pile/strengths.h"
#include "shared/cjsmethod.h"

namespace {

// The input read as reals, 0.0 past its end.
class Reals {
public:
    Reals(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    float next()
    {
        float v = 0.0f;
        if (at_ + sizeof v <= size_) std::memcpy(&v, data_ + at_, sizeof v);
        at_ += sizeof v;
        return v;
    }
    int32_t small() { return static_cast<int32_t>(static_cast<uint8_t>(at_ < size_ ? data_[at_++] : 0)) % 8; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reals in(data, size);
    CJSMETHOD.PCMETHOD = in.small();
    float a = 0, b = 0, c = 0, d = 0;
    SRG(in.next(), a, b, c, d);
    SRG_N(in.next(), a, b, c);
    SRG1(in.next(), a, b, c);
    SRG1_N(in.next(), a, b, c);

    const float R = in.next(), M = in.next(), N = in.next(), l0 = in.next();
    float A = 0, fy = in.next(), Asmin = 0, As = 0;
    char text[6];
    RFTC(R, M, N, in.small(), in.next(), l0, in.next(), A, in.next(), fy, in.next(), in.small(), Asmin, As, in.next(),
         text, sizeof text, in.small());
    PILEGJ(in.next(), M, N, l0, in.next(), in.next(), As, Asmin);

    float kh = 0, hh = 0, mh = 0, hm = 0, mm = 0;
    PILESPXS(in.small(), in.next(), in.next(), in.next(), in.next(), in.next(), kh, hh, mh, hm, mm);
    PILFREE(in.next(), in.small() % 2);
    float alpha = 0;
    deformation_factor(in.next(), calculation_width(in.next()), in.next(), alpha);
    return 0;
}
