/*
 * Queues page paintings and runs them on worker threads, started as work arrives up to one per
 * hardware thread. A single mutex guards the queue, the result slots and the running count. Each
 * job points at its slot, which the worker fills in, and wait hands the slots over once nothing is
 * queued or running.
 */
#include "plothost/image_painter.h"

#include <algorithm>
#include <iterator>

#include "plothost/png_writer.h"
#include "plothost/replacing_write.h"

namespace {

unsigned worker_count() { return std::max(1u, std::thread::hardware_concurrency()); }

}  // namespace

ImagePainter::~ImagePainter()
{
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    more_.notify_all();
    for (std::thread& w : workers_) w.join();
}

void ImagePainter::paint(std::shared_ptr<const Drawing> drawing, Page page, std::filesystem::path file)
{
    {
        const std::lock_guard lock(mutex_);
        results_.push_back({std::move(file), {}});
        jobs_.push_back({std::move(drawing), page, &results_.back()});
        // A thread is added only when jobs outnumber workers: with 2 workers, 1 job running and 1
        // queued, the idle worker takes it.
        if (workers_.size() < worker_count() && workers_.size() < jobs_.size() + running_)
            workers_.emplace_back([this] { work(); });
    }
    more_.notify_one();
}

std::vector<ImagePainter::Result> ImagePainter::wait()
{
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
    std::vector<Result> out(std::make_move_iterator(results_.begin()), std::make_move_iterator(results_.end()));
    results_.clear();
    return out;
}

void ImagePainter::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        more_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
        // An empty queue here means closing; jobs still queued at that point are painted first.
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        ++running_;
        lock.unlock();
        // Runs unlocked so that pages are painted in parallel. The slot stays valid because wait
        // cannot clear the results while running_ is above zero.
        const std::string fault = write_replacing(
            job.result->file, [&](std::FILE* out) { return write_png(out, *job.drawing, job.page); });
        lock.lock();
        job.result->fault = fault;
        --running_;
        done_.notify_all();
    }
}
