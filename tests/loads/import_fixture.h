// A fixture for the load import: the process works in a fresh folder (where
// the load files and aaa.out lie), the stand-in host behind a recording host
// answers from its script and names a program folder of its own, the load
// stores, the grid-line list and the import's records start empty, and a
// small plan can be laid out node by node and line by line.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "loads/import/load_case_records.h"
#include "plothost/plothost.h"
#include "support/recording_host.h"
#include "support/temp_folder.h"

class LoadImportTest : public TempFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Node n at (x, y) mm; NNODE and NNODEB become the highest node.
    static void Node(int32_t n, float x, float y);
    // A grid line from node i to node j of that kind, appended to the
    // grid-line list; CJAN counts it.
    static void Line(int32_t i, int32_t j, int32_t kind = 1);
    // Replaces the formula list and selects the formulas that fit the loads.
    static void Formulas(const std::vector<std::string>& texts);
    // Value v of node n in case c.
    static float Value(int v, int n, int c) { return CHZCASE.fhz(v, n, c); }
    // The code and formula labels of case c without trailing blanks (UTF-8).
    static std::string CaseText(int32_t c);
    static std::string FormulaText(int32_t c);

    // Answers of the stand-in host's script, in order.
    void Script(std::initializer_list<std::string> answers);
    // The module's messages (PH_MSG and the system's message boxes), UTF-8.
    std::vector<std::string> Messages() const;
    // The texts of the menus shown, one text of items joined by " | " each.
    std::vector<std::string> Menus() const;
    // A stand-in QUB in the program folder that ends with STATUS.
    void PutQub(int status) const;

    std::filesystem::path program_;
    std::unique_ptr<PlotHost> host_;
    std::unique_ptr<RecordingHost> recorder_;
    std::vector<std::string> boxes_;  // GBK

private:
    std::filesystem::path saved_cwd_;
};
