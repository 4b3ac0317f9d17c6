/*
 * Joins the name to NVRB_REVIEW_DIR and creates missing parents; failure throws.
 */
#include "support/review_folder.h"

std::filesystem::path review_folder(const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::path(NVRB_REVIEW_DIR) / name;
    std::filesystem::create_directories(folder);
    return folder;
}
