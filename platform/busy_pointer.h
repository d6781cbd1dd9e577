#pragma once

namespace platform {

// The mouse pointer's hourglass: shown while at least one BusyGuard over it lives, so
// nested guards keep it busy until the outermost one ends.
class BusyPointer {
public:
    virtual ~BusyPointer() = default;

protected:
    // Turns the pointer busy (true) and back to normal (false).
    virtual void show(bool busy) = 0;

private:
    friend class BusyGuard;
    int m_depth = 0;
};

// Shows the hourglass for the lifetime of the guard, also when the work it guards ends early.
class BusyGuard final {
public:
    explicit BusyGuard(BusyPointer &pointer);
    ~BusyGuard();
    BusyGuard(const BusyGuard &) = delete;
    BusyGuard &operator=(const BusyGuard &) = delete;

private:
    BusyPointer &m_pointer;
};

// A pointer that never changes, for work done without a desktop.
class NoBusyPointer final : public BusyPointer {
protected:
    void show(bool) override {}
};

} // namespace platform
