// The drawings a kfhost run writes into its output folder are listed there
// in a manifest, so that the next run into the same folder removes them
// first and no stale sheet stands beside the new ones.  Only the files the
// manifest names are removed, and only plain files directly in the folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kfhost {

inline constexpr const char* kDrawingManifest = "kfhost-drawings.txt";

// Removes what the manifest in `folder` lists, then the manifest itself.
void remove_earlier_drawings(const std::filesystem::path& folder);

// Lists `files` (names in `folder`) in the folder's manifest; throws with the
// message when it cannot be written.
void write_drawing_manifest(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& files);

} // namespace kfhost
