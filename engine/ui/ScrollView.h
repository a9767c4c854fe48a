#pragma once
// A scroll view: its object's rect is the window; `content` (a child) is moved by drags and drawn
// clipped to that rect. Past the ends the content follows the finger elastically and springs back
// when let go (or stops dead with Clamped); a flick carries on and slows down. Runs on real time, so
// it scrolls in a paused game too.
//
//   SceneObject* view = engine.create("Levels", canvas);  view->setSize(8, 5);
//   SceneObject* list = engine.create("Content", view);    list->setSize(8, 20);
//   auto* scroll = view->addComponent<eng::ScrollView>();
//   scroll->content = list;  scroll->horizontal = false;

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/input/TapRouter.h"

namespace eng {

enum class ScrollMovement { Elastic, Clamped, Unrestricted };

class ScrollView : public Behaviour, public DragHandler {
  public:
    Ref<SceneObject> content;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds to spring most of the way back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second of coasting

    // 0..1 along each axis: 0 left or bottom, 1 right or top, as in a scroll bar.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    Vec2 velocity() const { return velocity_; }
    bool isDragging() const { return dragging_; }
    // How far the content lies outside its range, in the view's local units (0 when inside).
    Vec2 overshoot() const;

    bool receivesTaps() const override { return true; }
    void onBeginDrag(const DragEvent& e) override;
    void onDrag(const DragEvent& e) override;
    // One wheel notch moves the content this many scene units (a row of a list, about).
    static constexpr float kUnitsPerNotch = 1.2f;
    void onScroll(Vec2 notches) override;
    void onEndDrag(const DragEvent& e) override;
    bool clipsDescendants() const override { return true; }

  protected:
    void update() override;

  private:
    struct Range {
        float lo = 0, hi = 0;  // allowed content positions, local to the view
    };
    Range range(int axis) const;
    Vec2 toLocal(Vec2 worldDelta) const;
    float rubberBand(float overshoot, float viewSize) const;

    bool dragging_ = false;
    Vec2 dragStartContent_{};
    Vec2 velocity_{};
    double lastDragTime_ = 0;
};

}  // namespace eng
