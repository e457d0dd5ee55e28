// Models and views. A model M<T> tells its views V<T> of every write, at once, the newest view first. The list is
// threaded through the views themselves, so nothing here allocates.
//
// An update may do anything: write models, attach views (they are not told by the notification under way), and detach
// or destroy any view, itself included. The views that remain are still told. It may also destroy the model, except
// during a pulse or a strobe, whose second write is still to come.
#pragma once

namespace zelsim {

template <class T>
class V;

template <class T>
class M {
public:
    constexpr M() = default;
    M(const M&) = delete;
    M& operator=(const M&) = delete;

    virtual ~M() {
        for (Walk* walk = walks; walk; walk = walk->outer)
            walk->abandon();
        while (V<T>* view = head) {
            head = view->next;
            view->next = nullptr;
            view->modelGone();
        }
    }

    void notify() {
        if (!head)
            return;
        if (head->next)
            notifyAll();
        else
            head->update();
    }

    /// Takes a view off the list; it has no model afterwards. Another model's view is left alone.
    void detach(V<T>* view) {
        V<T>** link = &head;
        while (*link && *link != view)
            link = &(*link)->next;
        if (!*link)
            return;
        *link = view->next;
        for (Walk* walk = walks; walk; walk = walk->outer)
            if (walk->next == view)
                walk->next = view->next;
        view->next = nullptr;
        view->model = nullptr;
        if (!head)
            observedChanged();
    }

    [[nodiscard]] bool isObserved() const { return head != nullptr; }
    [[nodiscard]] bool hasSeveralViews() const { return head && head->next; }

protected:
    /// Called when the first view has come or the last has gone, so that a model that is derived from others need
    /// follow them only while somebody follows it.
    virtual void observedChanged() {}

private:
    friend class V<T>;

// GCC does not see that a walk leaves the model's chain before it leaves the stack.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
    /// A notification under way. The model knows them all, so that it can steer them round a view that leaves.
    struct Walk {
        explicit Walk(M* model) : model(model), next(model->head), outer(model->walks) { model->walks = this; }
        Walk(const Walk&) = delete;
        ~Walk() {
            if (model)
                model->walks = outer;
        }
        void abandon() {
            model = nullptr;
            next = nullptr;
        }

        M* model;
        V<T>* next;
        Walk* outer;
    };
#pragma GCC diagnostic pop

    void attach(V<T>* view) {
        view->next = head;
        head = view;
        if (!view->next)
            observedChanged();
    }

    [[gnu::noinline]] void notifyAll() {
        Walk walk(this);
        while (V<T>* view = walk.next) {
            walk.next = view->next;
            view->update();
        }
    }

    V<T>* head = nullptr;
    Walk* walks = nullptr;
};

template <class T>
class V {
public:
    explicit V(T* observed = nullptr) { observe(observed); }
    V(const V&) = delete;
    V& operator=(const V&) = delete;
    virtual ~V() { observe(nullptr); }

    /// Leaves the present model and becomes the newest view of the given one, or of none.
    void observe(T* observed) {
        if (model)
            static_cast<M<T>*>(model)->detach(this);
        model = observed;
        if (model)
            static_cast<M<T>*>(model)->attach(this);
    }

    virtual void update() = 0;

    /// Null while the view is attached nowhere. Changed only through observe.
    T* model = nullptr;

private:
    friend class M<T>;

    void modelGone() { model = nullptr; }

    V* next = nullptr;
};

} // namespace zelsim
