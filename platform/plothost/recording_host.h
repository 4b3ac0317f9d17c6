// A host object that records: it logs every operation the module calls, with
// its arguments as the module passed them, and hands the call on to an inner
// host (the stand-in host, for computed results and scripted answers) when it
// has one.  Without an inner host every call returns 0 and writes nothing.
// The tests check the log; kfhost's --trace writes it out (trace.h).
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "host/host_ops.h"
#include "plothost/gbk.h"

// One argument as logged: an integer, a real, a text (decoded from GBK, cut at
// its length or its NUL), or an input array of reals or integers read with the
// count that precedes it (or with its fixed size: the ten sizes of DIMLINE, the nine
// values of the transform of INSERTBLOCK).
using LoggedArg = std::variant<long long, double, std::string, std::vector<double>>;

struct LoggedCall {
    std::string op;               // operation name without the PH_ prefix
    std::vector<LoggedArg> args;  // input values, one per parameter, in order
    std::vector<std::string> gbk; // the text arguments' bytes as passed, in order

    long long i(std::size_t k) const { return std::get<long long>(args.at(k)); }
    double r(std::size_t k) const { return std::get<double>(args.at(k)); }
    const std::string& text(std::size_t k) const { return std::get<std::string>(args.at(k)); }
    const std::vector<double>& array(std::size_t k) const { return std::get<std::vector<double>>(args.at(k)); }
};

class RecordingHost : public HostOps {
public:
    explicit RecordingHost(HostOps* inner = nullptr) : inner_(inner) {}

    std::vector<LoggedCall> calls;

    // The calls of one operation, in order.
    std::vector<LoggedCall> of(const std::string& op) const;
    // The operation names in call order.
    std::vector<std::string> names() const;
    void clear() { calls.clear(); }

#define HOST_OP(RET, NAME, PARAMS, ARGS)                              \
    RET NAME PARAMS override                                          \
    {                                                                 \
        log<void PARAMS>(#NAME, std::forward_as_tuple ARGS);          \
        if (inner_ == nullptr) return RET();                          \
        return inner_->NAME ARGS;                                     \
    }
#include "host/host_ops.def"
#undef HOST_OP

private:
    template <class... P>
    struct Params {};
    template <class... P>
    static Params<P...> params_of(void (*)(P...));

    // Logs the arguments ARGS of an operation of function type SIGNATURE: the
    // parameter types, not the arguments, tell a text's length (an int by
    // value) from an out-argument that follows a text.
    template <class Signature, class Tuple>
    void log(const char* op, const Tuple& args)
    {
        LoggedCall call{op, {}, {}};
        collect<0>(op, call, args, decltype(params_of(static_cast<Signature*>(nullptr))){});
        calls.push_back(std::move(call));
    }

    // Largest array logged; a larger count is logged without its array.
    static constexpr long long kMaxLogged = 100000;

    template <std::size_t I, class Tuple, class... P>
    static void collect(const char* op, LoggedCall& call, const Tuple& t, Params<P...> params)
    {
        std::vector<LoggedArg>& out = call.args;
        if constexpr (I < std::tuple_size_v<Tuple>) {
            using E = std::tuple_element_t<I, Tuple>;
            using T = std::remove_cvref_t<E>;
            if constexpr (std::is_pointer_v<T> &&
                          std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>) {
                // A text with its length after it (logged after it), or an
                // out-text without one, logged empty.
                std::string text, bytes;
                if constexpr (length_follows<I, P...>()) {
                    const int len = std::get<I + 1>(t);
                    bytes = text_bytes(std::get<I>(t), len > 0 ? static_cast<std::size_t>(len) : 0);
                    text = gbk_to_utf8(bytes.data(), bytes.size());
                }
                out.push_back(std::move(text));
                call.gbk.push_back(std::move(bytes));
            } else if constexpr (std::is_pointer_v<T>) {
                out.emplace_back(input_array<I>(op, t));
            } else if constexpr (std::is_integral_v<T>) {
                out.emplace_back(static_cast<long long>(std::get<I>(t)));
            } else if constexpr (std::is_floating_point_v<T>) {
                out.emplace_back(static_cast<double>(std::get<I>(t)));
            }
            collect<I + 1>(op, call, t, params);
        }
    }

    // The bytes of a text of `len` bytes up to its first NUL byte.
    static std::string text_bytes(const char* text, std::size_t len);

    // Whether the parameter after position I is a text length (an int by value).
    template <std::size_t I, class... P>
    static constexpr bool length_follows()
    {
        if constexpr (I + 1 < sizeof...(P))
            return std::is_same_v<std::tuple_element_t<I + 1, std::tuple<P...>>, int>;
        else
            return false;
    }

    // The size of an input array that no count precedes, -1 for none.
    static long long fixed_size(const char* op, std::size_t position);

    // An array the host only reads, right after its count (or of a fixed
    // size), is logged in full; any other array is logged as empty.
    template <std::size_t I, class Tuple>
    static std::vector<double> input_array(const char* op, const Tuple& t)
    {
        using T = std::remove_cvref_t<std::tuple_element_t<I, Tuple>>;
        using V = std::remove_pointer_t<T>;
        std::vector<double> values;
        if constexpr (std::is_const_v<V> && (std::is_same_v<std::remove_cv_t<V>, float> ||
                                             std::is_same_v<std::remove_cv_t<V>, int32_t>)) {
            long long n = count_before<I>(t);
            if (n < 0) n = fixed_size(op, I);
            const V* p = std::get<I>(t);
            if (p != nullptr && n > 0 && n <= kMaxLogged)
                for (long long k = 0; k < n; ++k) values.push_back(static_cast<double>(p[k]));
        }
        return values;
    }

    // The read-only integer right before the run of arrays that position I
    // belongs to, or -1 when something else comes first.
    template <std::size_t I, class Tuple>
    static long long count_before(const Tuple& t)
    {
        if constexpr (I == 0) {
            return -1;
        } else {
            using E = std::tuple_element_t<I - 1, Tuple>;
            if constexpr (std::is_same_v<E, const int32_t&>)
                return std::get<I - 1>(t);
            else if constexpr (std::is_pointer_v<std::remove_cvref_t<E>>)
                return count_before<I - 1>(t);
            else
                return -1;
        }
    }

    HostOps* inner_;
};
