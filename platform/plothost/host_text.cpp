// The stand-in host's text services (conventions in services.h).
#include "plothost/plothost.h"
#include "plothost/services.h"

#include <span>

int32_t PlotHost::LENTRIM(const char* text, int text_len) { return svc::trimmed_length(text, text_len); }

int32_t PlotHost::TEXTLEN(const char* text, int text_len) { return svc::text_length(text, text_len); }

void PlotHost::SQUEEZE(char* text, int text_len) { svc::squeeze(text, text_len); }

// No buffer length is passed on, so the caller must provide room for the longest value it
// converts: -2147483648 takes 11 characters.
void PlotHost::INT2STR(const int32_t& value, char* text, int32_t& nchar) { nchar = svc::int_to_text(value, text); }

void PlotHost::REAL2STR(const int32_t& value, char* text, int text_len, int32_t& nchar)
{
    nchar = svc::whole_to_text(value, text, text_len);
}

void PlotHost::READREALS(const char* text, int text_len, float* values, const int32_t& n)
{
    // Tested before the cast, since a negative count would turn into an enormous span. On this
    // return the caller's values stay as they were.
    if (values == nullptr || n <= 0) return;
    svc::read_reals(svc::text_view(text, text_len), std::span<float>(values, static_cast<std::size_t>(n)));
}

void PlotHost::READINTS(const char* text, int text_len, int32_t* values, const int32_t& n)
{
    if (values == nullptr || n <= 0) return;
    svc::read_ints(svc::text_view(text, text_len), std::span<int32_t>(values, static_cast<std::size_t>(n)));
}
