// Painting the PNG images of finished drawings on every core.  Painting a
// page takes far longer than drawing it, and one page does not depend on
// another, so the drawings are handed to a few worker threads while the
// module draws the next; each image is the same, byte for byte, as one
// painted alone.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "plothost/display_list.h"
#include "plothost/page.h"

class ImagePainter {
public:
    // The result of one image: its fault message, empty when it was written.
    struct Result {
        std::filesystem::path file;
        std::string fault;
    };

    ImagePainter() = default;
    ~ImagePainter();
    ImagePainter(const ImagePainter&) = delete;
    ImagePainter& operator=(const ImagePainter&) = delete;

    // Paints `drawing` on `page` into `file` (write_png) in the background.
    void paint(std::shared_ptr<const Drawing> drawing, Page page, std::filesystem::path file);
    // Waits for every image handed over so far; their results in the order
    // they were handed over.
    std::vector<Result> wait();

private:
    struct Job {
        std::shared_ptr<const Drawing> drawing;
        Page page;
        Result* result;
    };
    void work();

    std::mutex mutex_;
    std::condition_variable more_;  // a job came, or the painter closes
    std::condition_variable done_;  // a job finished
    std::deque<Job> jobs_;
    std::deque<Result> results_;    // stable addresses while jobs write them
    std::size_t running_ = 0;
    bool closing_ = false;
    std::vector<std::thread> workers_;
};
