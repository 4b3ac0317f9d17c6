// A fixture that empties the global load stores and the grid-line list before
// and after each test.
#pragma once

#include <gtest/gtest.h>

#include "loads/forcallc_loads.h"
#include "model/grid/net_list.h"

class LoadStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Empty(); }
    void TearDown() override { Empty(); }

    static void Empty()
    {
        DELNODELOADDATA(0);
        DELLINELOADDATA(0);
        theNetList.RemoveAll();
    }
};
