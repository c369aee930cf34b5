#pragma once

// The drawing objects of one surface of one kind (pens, brushes or fonts): what each
// handle stands for and which one is selected. Handle 1 is the surface's own stock
// object, selected at the start and never deleted.

#include <cstdint>
#include <map>

namespace brelio {

enum class DeleteOutcome { Deleted, Unknown, Selected };

template <typename Handle, typename Data>
class CanvasObjects {
 public:
  explicit CanvasObjects(Data stock) { objects_[kStock] = stock; }

  Handle Add(Data data) {
    auto handle = next_++;
    objects_[handle] = data;
    return Handle{handle};
  }

  bool Knows(Handle handle) const { return objects_.count(static_cast<std::uint32_t>(handle)) != 0; }

  // Selects a known object and returns the one selected before; an unknown handle
  // changes nothing and gives Handle::None.
  Handle Select(Handle handle) {
    if (!Knows(handle)) return Handle::None;
    Handle previous = selected_;
    selected_ = handle;
    return previous;
  }

  // A selected or stock object stays, as on the window system.
  DeleteOutcome Delete(Handle handle) {
    auto key = static_cast<std::uint32_t>(handle);
    if (key == kStock || !Knows(handle)) return DeleteOutcome::Unknown;
    if (handle == selected_) return DeleteOutcome::Selected;
    objects_.erase(key);
    return DeleteOutcome::Deleted;
  }

  Handle SelectedHandle() const { return selected_; }
  const Data& Selected() const { return objects_.at(static_cast<std::uint32_t>(selected_)); }
  Handle Stock() const { return Handle{kStock}; }
  // Objects made and not yet deleted.
  int Live() const { return static_cast<int>(objects_.size()) - 1; }

 private:
  static constexpr std::uint32_t kStock = 1;
  std::uint32_t next_ = kStock + 1;
  std::map<std::uint32_t, Data> objects_;
  Handle selected_{kStock};
};

}  // namespace brelio
