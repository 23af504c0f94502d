#pragma once

#include "firmware/OTAError.h"

#include <memory>

class OTAManagerTest;

// Receives the course of a firmware update on the main thread. Every callback is optional.
class OTAManagerTestDelegate {
public:
    OTAManagerTestDelegate() = default;
    OTAManagerTestDelegate(const OTAManagerTestDelegate &) = delete;
    OTAManagerTestDelegate &operator=(const OTAManagerTestDelegate &) = delete;
    virtual ~OTAManagerTestDelegate() = default;

    virtual void onOTAUpdateStart(OTAManagerTest *) {}
    virtual void onOTAUpdateStatusDidChange(OTAManagerTest *, float /*progress*/) {}
    virtual void onOTAUpdateStatusCompletion(OTAManagerTest *) {}
    virtual void onOTAUpdateStatusFailure(OTAManagerTest *, const OTAError &) {}

    // Lets the manager hold the delegate weakly: callbacks due after it is gone are dropped.
    std::weak_ptr<const void> lifetime() const { return m_lifetime; }

private:
    std::shared_ptr<const void> m_lifetime = std::make_shared<int>(0);
};
