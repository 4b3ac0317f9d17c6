/*
 * Puts the given bytes in a file of the test's folder, opens it as a direct-access unit, runs the
 * reader into model_ and closes the unit again whatever status the reader returned.
 */
#include "kfsr_test_support.h"

#include <gtest/gtest.h>

#include "rt/units.h"

namespace kfsr_test {

namespace {
constexpr int kUnit = 61;
}

void KfsrFileTest::SetUp()
{
    TempFolderTest::SetUp();
    clear_model_records();
    clear_model_stores();
}

kfsr::Status KfsrFileTest::read_bytes(const std::string& bytes, const kfsr::Options& options)
{
    put_file("kfsr.kf", bytes);
    const rt::OpenSpec spec{rt::FileStatus::Old, rt::Access::Direct, rt::Form::Unformatted, kfsr::kRecordLength};
    EXPECT_EQ(rt::open_unit(kUnit, path("kfsr.kf"), spec), rt::IoStat::Ok);
    const kfsr::Status s = kfsr::read_model_file(kUnit, options, model_);
    rt::close_unit(kUnit);
    return s;
}

} // namespace kfsr_test
