#pragma once

#include "processor/adapters/PellucidorParamStorage.h"

/** Keeps the storage alive for an adapter that looks its parameters up as it needs them. */
class StorageHolder : public vtn::ProcessorParametersBase
{
public:
    explicit StorageHolder (std::shared_ptr<const PellucidorParamStorage> parameters)
        : storage (std::move (parameters))
    {
    }

    [[nodiscard]] const PellucidorParamStorage& getStorage() const noexcept { return *storage; }

private:
    std::shared_ptr<const PellucidorParamStorage> storage;
};
