/*
 * Passes flat calls with by-reference arguments on to two shared stores, theNodeLoads and
 * theLineLoads, and copies the results into the caller's variables and arrays. The small Put
 * helpers turn a missing element into zeros, so callers get defined output without seeing a
 * pointer. The formula list belongs to the node store, which is why line design loads are asked of
 * it with the line store as an argument. Design loads refer to selected formulas by number, so the
 * selection has to be made before they are read.
 */
#include "loads/forcallc_loads.h"

#include <string_view>

#include "loads/line_loads.h"
#include "loads/node_loads.h"
#include "rt/text_field.h"

namespace {

// Code and values of element E, zeros when there is none.
template <class Element>
void PutElement(const Element* e, int32_t& code, float* values)
{
    code = e != nullptr ? e->Code() : 0;
    PutValues(e != nullptr ? e->values : decltype(e->values){}, values);
}

template <class Element>
void PutNumbered(const Element* e, float* values, int32_t& number, int32_t& code)
{
    number = e != nullptr ? e->Number() : 0;
    PutElement(e, code, values);
}

// The 0-based position of element number i, -1 for a number below 1.
int32_t Position(int32_t i) { return i >= 1 ? i - 1 : -1; }

void PutRun(std::pair<int32_t, int32_t> run, int32_t& first, int32_t& count)
{
    first = run.first;
    count = run.second;
}

void PutText(std::string_view text, char* field, int field_len)
{
    // A negative length has to become 0 before the cast, which would otherwise turn it into a huge
    // size.
    rt::put_text_nul(field, field_len > 0 ? static_cast<std::size_t>(field_len) : 0, text);
}

}  // namespace

void UPDATALOADSDATA(const int32_t& source, const int32_t& lcase, const float& a, const float& b, const float& c,
                     const float& d, const float& e, const int32_t& node)
{
    theNodeLoads.SetNodeLoad(source, lcase, a, b, c, d, e, node);
}

void ADDLOADSDATA(const int32_t& source, const int32_t& lcase, const float& a, const float& b, const float& c,
                  const float& d, const float& e, const int32_t& node)
{
    theNodeLoads.AddNodeLoad(source, lcase, a, b, c, d, e, node);
}

void GETLOADNUMBYNODENUM(const int32_t& node, int32_t& first, int32_t& count)
{
    // The run is meant for the entry that reads by position: first 4 and count 3 stand for
    // GETLOADDATABYNUM at 4, 5 and 6.
    PutRun(theNodeLoads.NodeRun(node), first, count);
}

void GETLOADDATABYNODENUMANDTYPE(const int32_t& node, const int32_t& code, float* values)
{
    PutValues(theNodeLoads.Values(node, code), values);
}

void GETLOADDATABYNUM(const int32_t& n, int32_t& code, float* values) { PutElement(theNodeLoads.At(n), code, values); }

void DELLOADDATABYNODENUMANDTYPE(const int32_t& source, const int32_t& lcase, const int32_t& node)
{
    theNodeLoads.DeleteNodeLoad(source, lcase, node);
}

void DELLOADDATABYNODENUM(const int32_t& node) { theNodeLoads.DeleteNode(node); }

int32_t IFHAVEAPPNODELOAD() { return theNodeLoads.HasAdditional() ? 1 : 0; }

void SORTLOADDATA() { theNodeLoads.Sort(); }

void DELNODELOADDATA(const int32_t& mode) { theNodeLoads.DeleteAll(mode); }

int32_t NUMBEROFTYPENODELOAD() { return theNodeLoads.Count(); }

int32_t IGETTYPENODELOADGROPNUM() { return static_cast<int32_t>(theNodeLoads.CodesPresent().size()); }

int32_t IGETTYPENODELOADGROP(const int32_t& i)
{
    const auto& codes = theNodeLoads.CodesPresent();
    // Numbers start at 1, so i = 1 reads codes[0]; the range is tested before the index is formed,
    // and a number outside it gives 0.
    return i >= 1 && i <= static_cast<int32_t>(codes.size()) ? codes[static_cast<std::size_t>(i - 1)] : 0;
}

void GETONETYPENODELOAD(const int32_t& i, float* values, int32_t& node, int32_t& code)
{
    // Unlike GETLOADDATABYNUM, this takes an element number: 1 becomes position 0, and anything
    // below 1 becomes -1, outside the list.
    PutNumbered(theNodeLoads.At(Position(i)), values, node, code);
}

void EXCHANGEADDNODELOAD(const int32_t* map, const int32_t& n) { theNodeLoads.ExchangeAdditional(map, n); }

void ADDLINELOADSDATA(const int32_t& source, const int32_t& lcase, const float& v1, const float& v2,
                      const float& v3, const int32_t& line)
{
    // Despite the ADD in its name this calls the Set method, the counterpart of UPDATALOADSDATA
    // and not of ADDLOADSDATA.
    theLineLoads.SetLineLoad(source, lcase, v1, v2, v3, line);
}

void DELLINELOADDATA(const int32_t& mode) { theLineLoads.DeleteAll(mode); }

void DELLINELOADBYWAGNUMANDTYPE(const int32_t& source, const int32_t& lcase, const int32_t& line)
{
    theLineLoads.DeleteLineLoad(source, lcase, line);
}

int32_t IFHAVEAPPLINELOAD() { return theLineLoads.HasAdditional() ? 1 : 0; }

void SORTLINELOADDATA() { theLineLoads.Sort(); }

void GETLINELOADNUMBYMESHNUM(const int32_t& line, int32_t& first, int32_t& count)
{
    PutRun(theLineLoads.LineRun(line), first, count);
}

void GETLINELOADDATABYNUM(const int32_t& n, int32_t& code, float* values) { PutElement(theLineLoads.At(n), code, values); }

void GETLINELOADDATA(const int32_t& line, const int32_t& code, float* values)
{
    PutValues(theLineLoads.Values(line, code), values);
}

int32_t NUMBEROFTYPELINELOAD() { return theLineLoads.Count(); }

void GETONETYPELINELOAD(const int32_t& i, float* values, int32_t& line, int32_t& code)
{
    PutNumbered(theLineLoads.At(Position(i)), values, line, code);
}

void EXCHANGEADDLINELOAD(const int32_t* map, const int32_t& n) { theLineLoads.ExchangeAdditional(map, n); }

int32_t IHAVENETLOADAROUNDNODE(const int32_t& node) { return theLineLoads.AroundNode(node) ? 1 : 0; }

void CHOICECOMFORMULA() { theNodeLoads.ChooseFormulas(theLineLoads); }

void GETSELECTEDCOMFORMULATOTALNUM(int32_t& count) { count = theNodeLoads.SelectedCount(); }

void GETSELECTEDCOMFORMULA(const int32_t& i, char* TEXT, int TEXT_len)
{
    const CComFormula* f = theNodeLoads.Selected(i);
    PutText(f != nullptr ? std::string_view(f->text) : std::string_view{}, TEXT, TEXT_len);
}

void GETBRIEFCOMFORMULA(const int32_t& i, char* TEXT, int TEXT_len)
{
    const CComFormula* f = theNodeLoads.Selected(i);
    // GetBriefFormula returns a new string; it lives until the end of this statement, long enough
    // for the view that PutText takes of it.
    PutText(f != nullptr ? GetBriefFormula(f->text) : std::string{}, TEXT, TEXT_len);
}

int32_t IGETFORMULANUMINFACT(const int32_t& i) { return theNodeLoads.SelectedPosition(i); }

void GETEFLOADLIST(int32_t& count, int32_t* list)
{
    const std::vector<int32_t> starred = theNodeLoads.StarredSelected();
    // No capacity is passed, so the caller's array must have room for every starred selected
    // formula; NLOAD() elements are enough.
    std::copy(starred.begin(), starred.end(), list);
    count = static_cast<int32_t>(starred.size());
}

void GETDESIGNLOADDATA(const int32_t& node, const int32_t& i, float* values)
{
    PutValues(theNodeLoads.DesignLoad(node, i), values);
}

void GETDESIGNLINELOADDATA(const int32_t& line, const int32_t& i, float* values)
{
    // Gives zeros when i is outside the selection, the line list is empty, or the line number is
    // below that of the list's first element.
    PutValues(theNodeLoads.DesignLineLoad(line, i, theLineLoads), values);
}

int32_t NLOAD()
{
    int32_t count = 0;
    GETSELECTEDCOMFORMULATOTALNUM(count);
    return count;
}

void GETDHZ(const int32_t& node, const int32_t& i, float* values)
{
    if (i <= 0)
        PutValues(CLoadVec5{}, values);
    else
        GETDESIGNLOADDATA(node, i, values);
}

void GETXHZ(const int32_t& line, const int32_t& i, float* values)
{
    if (i <= 0)
        PutValues(CLoadVec3{}, values);
    else
        GETDESIGNLINELOADDATA(line, i, values);
}

// Tries the project file, then the default file. A project file that is readable but empty counts
// as found and leaves no formulas, whereas a missing or empty default file makes the store build
// the default formulas and write them there.
void READCOMFORMULAFILE() { theNodeLoads.ReadFormulaFile(); }

// Also replaces the formula list in memory and drops its parsed terms, even when the file cannot
// be written; edits not yet saved are lost.
void WriteDefaultFormulaFile() { theNodeLoads.CreateDefaultFormulas(2); }
