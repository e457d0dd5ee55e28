/*
 * Counts references for ModelRef: construction from a model and copying add one, destruction gives
 * one back, and an empty ModelRef counts nothing.
 */
#include "debug/model_ref.h"

#include "debug/ui_model.h"

namespace zelsim {

ModelRef::ModelRef(AUIModel& referred) : model(&referred) { model->addReference(); }

ModelRef::ModelRef(const ModelRef& other) : model(other.model) {
    if (model)
        model->addReference();
}

ModelRef::~ModelRef() {
    if (model)
        model->release();
}

} // namespace zelsim
