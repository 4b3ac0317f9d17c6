#include "draw/key_sort.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Keys are compared as REALs whatever their type.
template <class Key>
bool comes_before(Key ap, Key bp, Key aq, Key bq)
{
    const float fap = static_cast<float>(ap), fbp = static_cast<float>(bp);
    const float faq = static_cast<float>(aq), fbq = static_cast<float>(bq);
    const float band = 0.002f * std::fabs(fbp - fbq);
    return fap < faq - band || (std::fabs(fap - faq) < band && fbp < fbq);
}

template <class Key>
struct Item {
    Key a;
    Key b;
    int32_t ord;
};

template <class Key>
class Arrays {
public:
    Arrays(Key* a, Key* b, int32_t* ord) : a_(a), b_(b), ord_(ord) {}

    // 1-based, as the ranges on the stack.
    Item<Key> get(int32_t k) const { return {a_[k - 1], b_[k - 1], ord_[k - 1]}; }
    void put(int32_t k, const Item<Key>& it)
    {
        a_[k - 1] = it.a;
        b_[k - 1] = it.b;
        ord_[k - 1] = it.ord;
    }

private:
    Key* a_;
    Key* b_;
    int32_t* ord_;
};

template <class Key>
bool before(const Item<Key>& p, const Item<Key>& q)
{
    return comes_before(p.a, p.b, q.a, q.b);
}

// The middle element when l, m, r stand in falling order, element r when
// l > r > m, else element l.
template <class Key>
int32_t pivot_place(const Arrays<Key>& v, int32_t l, int32_t r)
{
    const int32_t m = (l + r) / 2;
    const Item<Key> il = v.get(l), im = v.get(m), ir = v.get(r);
    if (before(im, il) && before(ir, im)) return m;
    if (before(ir, il) && before(im, ir)) return r;
    return l;
}

// Hole partition of (l, r) around the pivot; returns its final place.
template <class Key>
int32_t partition(Arrays<Key>& v, int32_t l, int32_t r)
{
    const int32_t p = pivot_place(v, l, r);
    const Item<Key> pivot = v.get(p);
    v.put(p, v.get(l));
    int32_t i = l;
    int32_t j = r;
    while (i < j) {
        while (i < j && before(pivot, v.get(j))) --j;
        if (i < j) v.put(i++, v.get(j));
        while (i < j && before(v.get(i), pivot)) ++i;
        if (i < j) v.put(j--, v.get(i));
    }
    v.put(i, pivot);
    return i;
}

// Stack size in words for N items.
int32_t stack_words(int32_t n)
{
    return static_cast<int32_t>((std::log(static_cast<float>(n)) / 0.6931472f + 1.0f) * 6.0f);
}

// Quicksort without recursion; false when the range stack runs out.
template <class Key>
bool quicksort(Arrays<Key>& v, int32_t n)
{
    // 32 bits of N need at most (31 + 1)·6 words.
    std::array<int32_t, 192> stack{};
    const int32_t max_words = std::min(stack_words(n), static_cast<int32_t>(stack.size()));
    int32_t sp = 0;
    stack[sp++] = 1;
    stack[sp++] = n;
    while (sp > 0) {
        int32_t r = stack[--sp];
        const int32_t l = stack[--sp];
        while (l < r) {
            const int32_t i = partition(v, l, r);
            if (sp > max_words - 2) return false;
            stack[sp++] = i + 1;
            stack[sp++] = r;
            r = i - 1;
        }
    }
    return true;
}

template <class Key>
void sort_two_keys(int32_t n, Key* A, Key* B, int32_t* IRANK, int32_t* IORD, int32_t& OK)
{
    for (int32_t k = 1; k <= n; ++k) {
        IORD[k - 1] = k;
        IRANK[k - 1] = k;
    }
    if (n < 2) return;
    Arrays<Key> v(A, B, IORD);
    OK = quicksort(v, n) ? 1 : 0;
    for (int32_t k = 1; k <= n; ++k) IRANK[IORD[k - 1] - 1] = k;
}

}  // namespace

void SORT_R(const int32_t& N, float* A, float* B, int32_t* IRANK, int32_t* IORD, int32_t& OK)
{
    sort_two_keys(N, A, B, IRANK, IORD, OK);
}

void SORT_I(const int32_t& N, int32_t* A, int32_t* B, int32_t* IRANK, int32_t* IORD, int32_t& OK)
{
    sort_two_keys(N, A, B, IRANK, IORD, OK);
}
