// The debug drawing: outlines of the volumes and joints as line segments.
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Turns Bullet's debug drawing into plain data: DebugLines installs a collector as the world's
// drawer, lets Bullet walk the world, and each segment Bullet asks for is appended to the caller's
// vector. Contact points, warnings and text are dropped.
class LineCollector : public btIDebugDraw {
public:
    explicit LineCollector(std::vector<PhysicsDebugLine>& out) : out_(out) {}
    void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override {
        out_.push_back({ToGlm(from), ToGlm(to), ToGlm(color)});
    }
    void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
    void reportErrorWarning(const char*) override {}
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int) override {}
    int getDebugMode() const override { return DBG_DrawWireframe | DBG_DrawConstraints | DBG_DrawConstraintLimits; }

private:
    std::vector<PhysicsDebugLine>& out_;
};

}  // namespace

std::vector<PhysicsDebugLine> PhysicsWorld::DebugLines() {
    std::vector<PhysicsDebugLine> lines;
    impl_->Sync(false);
    LineCollector collector(lines);
    impl_->world.setDebugDrawer(&collector);
    impl_->world.debugDrawWorld();
    // The collector is a local, so the world must let go of it before the return.
    impl_->world.setDebugDrawer(nullptr);
    return lines;
}

}  // namespace engine
