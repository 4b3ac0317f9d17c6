#include "plothost/canvas.h"

Canvas::Canvas(std::filesystem::path output_dir, bool png) : output_dir_(std::move(output_dir)), png_(png) {}
