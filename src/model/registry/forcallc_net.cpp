/*
 * Carries flat integer records between by-reference callers and the single shared theNetList,
 * which does the storing and searching. Record numbers are positions, so a number from a search or
 * a by-line query holds only until the next deletion. Bulk deletion therefore first puts its
 * numbers in order.
 */
#include "model/registry/forcallc_net.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "host/ph.h"
#include "model/grid/net_list.h"

namespace {

std::array<float, 4> net_para{};

void Store(const NetLine& line, int32_t* rec)
{
    rec[0] = line.node_i;
    rec[1] = line.node_j;
    rec[2] = line.line;
}

}  // namespace

void DELALLNETDATA() { theNetList.RemoveAll(); }

void ADDNETDATA(const int32_t* rec) { theNetList.Add({rec[0], rec[1], rec[2]}); }

void SETNETDATA(const int32_t& n, const int32_t* rec) { theNetList.Set(n, {rec[0], rec[1], rec[2]}); }

int32_t GETNETNUM() { return theNetList.Count(); }

void SETNETPARA(const float& a, const float& b, const float& c, const float& d) { net_para = {a, b, c, d}; }

void GETNETDATA(const int32_t& n, int32_t* rec) { Store(theNetList.Get(n), rec); }

void DELNETBYPICK(int32_t& n, int32_t* v)
{
    PH_SORTINTS(n, v);
    // Each deletion renumbers the later records, so the numbers go from the
    // highest down, each once, whatever order the list came back in.
    std::vector<int32_t> numbers;
    // A zero ends the list early: if the host hands back 7, 3, 7, 0, 5, only 7, 3, 7 are taken,
    // and the steps below delete record 7, then record 3.
    for (int32_t i = 0; i < n && v[i] != 0; ++i) numbers.push_back(v[i]);
    std::sort(numbers.begin(), numbers.end(), std::greater<>());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    for (const int32_t number : numbers) theNetList.Remove(number);
}

int32_t FINDNETDATA(const int32_t& i, const int32_t& j, const int32_t& g, int32_t* rec)
{
    const int32_t n = theNetList.Find({i, j, g});
    Store(theNetList.Get(n), rec);
    return n;
}

void GETNETBYLINE(const int32_t& g, int32_t& count, int32_t* list)
{
    const std::vector<int32_t> numbers = theNetList.ByLine(g);
    count = static_cast<int32_t>(numbers.size());
    std::copy(numbers.begin(), numbers.end(), list);
}
