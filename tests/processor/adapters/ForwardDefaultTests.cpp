/*
 * Builds a `ForwardTransform` node around a parameter adapter and checks the single parameter it
 * registers.
 */
#include "processor/adapters/ProcessorParametersForwardDefault.h"
#include "tests/helpers/Printers.h"

#include <gtest/gtest.h>

namespace
{
using namespace vtn::FilterBank;

TEST (ProcessorParametersForwardDefault, OwnsOneParameterNamedAfterItsNode)
{
    // The node's name goes in front of both the identifier and the visible name. Without a name
    // there must be no prefix and no leading space.
    for (const auto& [nodeName, identifier, name] :
         { std::tuple { "Bank", "Bankbandfreq1", "Bank Band Frequency1" },
           { "", "bandfreq1", "Band Frequency1" } })
    {
        const auto adapter = std::make_shared<ProcessorParametersForwardDefault>();
        ForwardTransform node (nodeName, adapter, 2048);
        vtn::ParameterList list;
        node.initialiseParameters (list);

        ASSERT_EQ (list.size(), 1u);
        EXPECT_EQ (list[0]->getParameterID(), identifier);
        EXPECT_EQ (list[0]->getName (100), name);

        DspParametersForward record;
        // Set through the list but read through the adapter, which shows that the list holds the
        // adapter's own parameter. A quarter of the range is 5000.
        list[0]->setValue (0.25f);
        adapter->fillDspParameters (record, 48000.0f);
        EXPECT_EQ (record.bandFrequency, 5000.0f);
    }
}
} // namespace
