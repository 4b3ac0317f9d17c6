/*
 * Sorts floats in place into ascending order by swapping neighbours until a pass makes no swap.
 */
#include "detail/outline/sort_real.h"

#include <utility>

void SORTREAL(float* A, const int32_t& N)
{
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int32_t j = 0; j + 1 < N; ++j) {
            // Strictly greater, because swapping equal neighbours would keep the outer loop
            // running forever.
            if (A[j] > A[j + 1]) {
                std::swap(A[j], A[j + 1]);
                swapped = true;
            }
        }
    }
}
