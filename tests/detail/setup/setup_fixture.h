// The set-up of the detail tables run in a folder of its own, on host records
// that a test fills (or that the sample project fills), with the stand-in host
// behind a recorder for the geometry and the messages.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "detail/entry_points.h"
#include "detail/setup/setup.h"
#include "host/kf_records.h"
#include "kfmain/project_reader.h"
#include "model/rafts/raft_fixture.h"
#include "rt/units.h"
#include "shared/cctcol.h"
#include "shared/cdetailpara.h"
#include "shared/ckfdat.h"
#include "shared/soilnames.h"

// One record of JS1.NV: up to five 4-byte values, the rest of its 20 bytes zero.
struct Js1Record {
    std::vector<int32_t> ints;
    std::vector<float> reals;
};

class SetupTest : public RaftFixture {
protected:
    void SetUp() override
    {
        RaftFixture::SetUp();
        ClearHostRecords();
        std::string pattern = (std::filesystem::temp_directory_path() / "nvrb_setup_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }

    void TearDown() override
    {
        rt::close_all_units();
        std::filesystem::current_path(previous_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        ClearHostRecords();
        RaftFixture::TearDown();
    }

    static void ClearHostRecords()
    {
        std::memset(&CPILE, 0, sizeof CPILE);
        std::memset(&CTYPEPILE, 0, sizeof CTYPEPILE);
        std::memset(&CIDAIS, 0, sizeof CIDAIS);
        std::memset(&CDAIS, 0, sizeof CDAIS);
        std::memset(&CXY_RV_FDT, 0, sizeof CXY_RV_FDT);
        std::memset(&CRVGJ, 0, sizeof CRVGJ);
        std::memset(&CRVGJBZ, 0, sizeof CRVGJBZ);
        std::memset(&CPAPERPARA, 0, sizeof CPAPERPARA);
        std::memset(&CKFDAT, 0, sizeof CKFDAT);
        std::memset(&CCTCOL, 0, sizeof CCTCOL);
        std::memset(&CDETAILPARA, 0, sizeof CDETAILPARA);
        std::memset(&SOILNAMES, 0, sizeof SOILNAMES);
    }

    static void LoadSample()
    {
        std::string message;
        const std::filesystem::path file = std::filesystem::path(NVRB_SOURCE_DIR) / "examples/sample/project.json";
        ASSERT_TRUE(kfproject::load_project(file, message)) << message;
    }

    void PutFile(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }

    // Writes JS1.NV (under NAME) from its records, and GBJG.txt beside it.
    void PutJs1(const std::vector<Js1Record>& records, const std::string& name = "JS1.NV") const
    {
        std::string bytes;
        for (const Js1Record& r : records) {
            std::string rec(20, '\0');
            std::size_t at = 0;
            for (int32_t v : r.ints) std::memcpy(&rec[(at++) * 4], &v, 4);
            for (float v : r.reals) std::memcpy(&rec[(at++) * 4], &v, 4);
            bytes += rec;
        }
        PutFile(name, bytes);
        PutFile("GBJG.txt", "");
    }

    // The texts the set-up gave to the host's message operation.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const LoggedCall& call : recorder_.of("MSG")) texts.push_back(call.text(0));
        return texts;
    }

    static float Ctp(int row, int col) { return CKFDAT.CTP.get(row, col); }
    static float Ptp(int row, int col) { return CKFDAT.PTP.get(row, col); }

    // A host pile type of code CODE and size SIZE.
    static void PileType(int32_t t, int32_t code, int32_t size)
    {
        KfPileType& type = *CTYPEPILE.type(t);
        type.code = code;
        type.size_a = size;
        if (CTYPEPILE.count < t) CTYPEPILE.count = t;
    }
    static void Pile(int32_t i, int32_t type, float x, float y, float length_m)
    {
        *CPILE.pile(i) = {type, x, y, 0.0f};
        CPILE.length_m[static_cast<std::size_t>(i - 1)] = length_m;
        if (CPILE.count < i) CPILE.count = i;
    }
    // A rectangular cap type W x L of one step 800 high, its piles of pile
    // type PILE_TYPE at the given positions.
    static KfCapType& RectCap(int32_t t, float w, float l, int32_t pile_type, const std::vector<KfCapPile>& piles)
    {
        KfCapType& cap = *CDAIS.type(t);
        cap.shape = 2;
        cap.subtype = 10;
        cap.step_count = 1;
        cap.bottom_level_m = -2.0f;
        cap.step_height[0] = 800;
        const float xs[4] = {-w / 2, w / 2, w / 2, -w / 2};
        const float ys[4] = {-l / 2, -l / 2, l / 2, l / 2};
        for (int k = 0; k < 4; ++k) {
            cap.corner_x[0][static_cast<std::size_t>(k)] = xs[k];
            cap.corner_y[0][static_cast<std::size_t>(k)] = ys[k];
        }
        SetPiles(t, cap, pile_type, piles);
        return cap;
    }
    // A round cap type of the step DIAMETERS and HEIGHTS (at most three),
    // its underside at -2.0 m, its piles of pile type PILE_TYPE.
    static KfCapType& RoundCap(int32_t t, const std::vector<float>& diameters, const std::vector<int32_t>& heights,
                               int32_t pile_type, const std::vector<KfCapPile>& piles)
    {
        KfCapType& cap = *CDAIS.type(t);
        cap.shape = 0;
        cap.subtype = 10;
        cap.step_count = static_cast<int32_t>(diameters.size());
        cap.bottom_level_m = -2.0f;
        for (std::size_t k = 0; k < diameters.size() && k < cap.step_height.size(); ++k) {
            cap.set_round_diameter(static_cast<int>(k + 1), diameters[k]);
            cap.step_height[k] = k < heights.size() ? heights[k] : 0;
        }
        SetPiles(t, cap, pile_type, piles);
        return cap;
    }
    // The piles of host cap type T, all of pile type PILE_TYPE; T counted.
    static void SetPiles(int32_t t, KfCapType& cap, int32_t pile_type, const std::vector<KfCapPile>& piles)
    {
        cap.pile_count = static_cast<int32_t>(piles.size());
        for (std::size_t p = 0; p < piles.size(); ++p) {
            cap.piles[p] = piles[p];
            cap.piles[p].type = pile_type;
        }
        if (CDAIS.count < t) CDAIS.count = t;
    }
    static void PlacedCap(int32_t k, int32_t type, int32_t node, float pile_length_m, float angle = 0.0f)
    {
        *CIDAIS.cap(k) = {type, node, 0.0f, 0.0f, angle};
        CIDAIS.pile_length_m[static_cast<std::size_t>(k - 1)] = pile_length_m;
        if (CIDAIS.count < k) CIDAIS.count = k;
    }
    // Column j at node NODE on a B x H section S.
    static void Column(int32_t j, int32_t node, int16_t s, float b, float h, int16_t angle = 0)
    {
        *CRVGJ.size(s) = {b, h};
        *CRVGJBZ.column(j) = {static_cast<int16_t>(node), s, 0, 0, angle};
        if (CRVGJBZ.count < j) CRVGJBZ.count = j;
    }

    std::filesystem::path dir_;
    std::filesystem::path previous_;
};
