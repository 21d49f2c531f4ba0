/*
 * Loads the built VST3 and drives its component, processor, controller and view directly through
 * their interfaces. The constructor enters the module, creates the component and activates its
 * audio buses; openController adds the controller and the Handler, which the parameter, call log
 * and editor methods rely on, so it must come before them. The Handler takes the plug-in's calls
 * and records them under a mutex until takeHostCalls empties the list. The destructor takes
 * everything down in the reverse order, from the editor to the module's exit.
 */
#include "tests/plugin/RawVst3Host.h"

#include "tests/plugin/RawInterfaces.h"
#include "tools/host/BuiltFiles.h"
#include "tools/host/HostError.h"

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstmessage.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#if JUCE_LINUX
#include <poll.h>
#endif

namespace
{
using Steinberg::kResultOk;
using Steinberg::kResultTrue;
namespace Vst = Steinberg::Vst;

/** What the module asks to be called with first and last, where it asks for any. */
#if JUCE_WINDOWS
constexpr auto moduleEntry = "InitDll", moduleExit = "ExitDll";
#else
constexpr auto moduleEntry = "ModuleEntry", moduleExit = "ModuleExit";
#endif

bool succeeded (Steinberg::tresult result)
{
    return result == kResultOk || result == kResultTrue;
}

// The text is UTF-16 that ends at its first zero; the cast only changes the character type's name,
// not its width.
juce::String toString (const Vst::String128 text)
{
    return juce::String (juce::CharPointer_UTF16 (
        reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (text)));
}
} // namespace

/** The host's side of the controller and of the editor's frame, and on Linux the frame's run loop,
    which the host's thread runs. Lives as long as the host: counting references does nothing. */
struct RawVst3Host::Handler final : public Vst::IComponentHandler,
                                    public Steinberg::IPlugFrame
#if JUCE_LINUX
    ,
                                    public Steinberg::Linux::IRunLoop
#endif
{
    virtual ~Handler() = default;

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID interfaceId,
                                                  void** object) override
    {
        using Steinberg::FUnknownPrivate::iidEqual;

        // Each interface is its own base with its own table of functions, so the pointer has to be
        // cast to the one asked for. FUnknown is reachable through several bases, and always
        // answering with the same one gives the object a single identity.
        if (iidEqual (interfaceId, Vst::IComponentHandler::iid)
            || iidEqual (interfaceId, Steinberg::FUnknown_iid))
            *object = static_cast<Vst::IComponentHandler*> (this);
        else if (iidEqual (interfaceId, Steinberg::IPlugFrame::iid))
            *object = static_cast<Steinberg::IPlugFrame*> (this);
#if JUCE_LINUX
        else if (iidEqual (interfaceId, Steinberg::Linux::IRunLoop::iid))
            *object = static_cast<Steinberg::Linux::IRunLoop*> (this);
#endif
        else
            *object = nullptr;

        return *object != nullptr ? kResultOk : Steinberg::kNoInterface;
    }

    Steinberg::uint32 PLUGIN_API addRef() override
    {
        return 1;
    }
    Steinberg::uint32 PLUGIN_API release() override
    {
        return 1;
    }

    Steinberg::tresult PLUGIN_API beginEdit (Vst::ParamID identifier) override
    {
        add ("begin " + titleOf (identifier));
        return kResultOk;
    }

    Steinberg::tresult PLUGIN_API performEdit (Vst::ParamID identifier, Vst::ParamValue) override
    {
        // Only the parameter is recorded, not its value; a test reads that from the controller.
        add ("perform " + titleOf (identifier));
        return kResultOk;
    }

    Steinberg::tresult PLUGIN_API endEdit (Vst::ParamID identifier) override
    {
        add ("end " + titleOf (identifier));
        return kResultOk;
    }

    Steinberg::tresult PLUGIN_API restartComponent (Steinberg::int32 flags) override
    {
        // Restarts asked for while setState hands the controller its state are the answer to the
        // host's own act, so they are left out. The flags are written in hexadecimal: 36 becomes
        // "restart 24".
        if (! answeringTheHost)
            add ("restart " + juce::String::toHexString (flags).toStdString());

        return kResultOk;
    }

    Steinberg::tresult PLUGIN_API resizeView (Steinberg::IPlugView* resized,
                                              Steinberg::ViewRect* size) override
    {
        ++resizeRequests;
        // The request is granted at once by telling the view its new size. The parent window is
        // left as it is, and a request without a view or a size is only counted.
        return resized != nullptr && size != nullptr ? resized->onSize (size) : kResultOk;
    }

#if JUCE_LINUX
    Steinberg::tresult PLUGIN_API registerEventHandler (
        Steinberg::Linux::IEventHandler* handler, Steinberg::Linux::FileDescriptor fd) override
    {
        // The pointer is kept without a reference, so the plug-in must unregister the handler
        // before it deletes it.
        eventHandlers.emplace_back (handler, fd);
        return kResultOk;
    }

    Steinberg::tresult PLUGIN_API
    unregisterEventHandler (Steinberg::Linux::IEventHandler* handler) override
    {
        // Removes the handler with every file it was registered for, since the interface names
        // only the handler here.
        std::erase_if (eventHandlers, [&] (const auto& each) { return each.first == handler; });
        return kResultOk;
    }

    Steinberg::tresult PLUGIN_API registerTimer (Steinberg::Linux::ITimerHandler* handler,
                                                 Steinberg::Linux::TimerInterval) override
    {
        // The interval is not kept: a timer fires once in each runOnce, so the test sets the pace.
        timers.push_back (handler);
        return kResultOk;
    }

    Steinberg::tresult PLUGIN_API
    unregisterTimer (Steinberg::Linux::ITimerHandler* handler) override
    {
        std::erase (timers, handler);
        return kResultOk;
    }

    /** Calls each handler whose file has something to read, and each timer. */
    void runOnce()
    {
        // Goes through a copy, because a handler may register or unregister from within its call,
        // which would invalidate the iterators of the real list.
        for (const auto& [handler, fd] : std::vector (eventHandlers))
        {
            pollfd file { .fd = fd, .events = POLLIN, .revents = 0 };

            // A timeout of 0 makes poll return at once, so a quiet file never holds up the host's
            // thread.
            if (poll (&file, 1, 0) > 0)
                handler->onFDIsSet (fd);
        }

        for (auto* timer : std::vector (timers))
            timer->onTimer();
    }

    // The host's thread only.
    std::vector<std::pair<Steinberg::Linux::IEventHandler*, int>> eventHandlers;
    std::vector<Steinberg::Linux::ITimerHandler*> timers;
#endif

    std::string titleOf (Vst::ParamID identifier) const
    {
        const auto found = titles.find (identifier);
        // A parameter without a known title goes by its number, so an edit of an unlisted 7 is
        // recorded as "begin 7".
        return found != titles.end() ? found->second : std::to_string (identifier);
    }

    void add (std::string call)
    {
        const std::scoped_lock lock (mutex);
        calls.push_back (std::move (call));
    }

    // Read without the mutex, from whatever thread the plug-in calls on. That holds only because
    // openController fills it before the controller is given the handler, and nothing changes it
    // afterwards.
    std::map<Vst::ParamID, std::string> titles;
    mutable std::mutex mutex;
    std::vector<std::string> calls;
    std::atomic<bool> answeringTheHost { false };
    std::atomic<int> resizeRequests { 0 };
};

RawVst3Host::RawVst3Host()
{
    const auto file = builtFiles::getVst3Module();

    if (! module.open (file.getFullPathName()))
        throw HostError ("Cannot open " + file.getFullPathName());

#if JUCE_WINDOWS
    const auto entered = reinterpret_cast<bool (*)()> (module.getFunction (moduleEntry));
    const auto enteredModule = entered != nullptr && entered();
#else
    // The module's entry must be called before its factory is asked for, and here it takes the
    // handle of the loaded library.
    const auto entered = reinterpret_cast<bool (*) (void*)> (module.getFunction (moduleEntry));
    const auto enteredModule = entered != nullptr && entered (module.getNativeHandle());
#endif

    using GetFactory = Steinberg::IPluginFactory* (*) ();
    const auto getFactory = reinterpret_cast<GetFactory> (module.getFunction ("GetPluginFactory"));

    if (! enteredModule || getFactory == nullptr || (factory = getFactory()) == nullptr)
        throw HostError (file.getFullPathName() + " gives no factory");

    // Stops at the first audio effect class that gives a component. A module also lists classes of
    // other categories, such as its controller, which are passed over.
    for (Steinberg::int32 index = 0; index < factory->countClasses() && component == nullptr;
         ++index)
    {
        Steinberg::PClassInfo info {};

        if (factory->getClassInfo (index, &info) == kResultOk
            && std::strcmp (info.category, kVstAudioEffectClass) == 0)
            factory->createInstance (info.cid, Vst::IComponent::iid,
                                     reinterpret_cast<void**> (&component));
    }

    // The component is initialised before anything else is asked of it, without a host context.
    // The query for the processor adds a reference, which the destructor gives back separately
    // from the component's own.
    if (component == nullptr || ! succeeded (component->initialize (nullptr))
        || ! succeeded (component->queryInterface (Vst::IAudioProcessor::iid,
                                                   reinterpret_cast<void**> (&processor))))
        throw HostError (file.getFullPathName() + " gives no audio processor");

    // Comes after initialize, in which a VST3 component sets up its buses.
    inputs = findBuses (Vst::kInput);
    outputs = findBuses (Vst::kOutput);
}

RawVst3Host::~RawVst3Host()
{
    // The view was made by the controller and has the Handler as its frame, so it goes before
    // either.
    closeEditor();

    if (controller != nullptr)
    {
        // The two sides let go of each other while both still live, and the controller forgets the
        // Handler before it is terminated, so neither is left with a pointer to something gone.
        connectComponentAndController (false);
        controller->setComponentHandler (nullptr);
        controller->terminate();
        controller->release();
    }

    if (processor != nullptr)
        processor->release();

    if (component != nullptr)
    {
        component->terminate();
        component->release();
    }

    if (factory != nullptr)
        factory->release();

    // Comes last, when every object from the module has been released. A module without this
    // function is simply not called.
    if (const auto exit = reinterpret_cast<bool (*)()> (module.getFunction (moduleExit)))
        exit();
}

RawVst3Host::Buses RawVst3Host::findBuses (Vst::BusDirection direction)
{
    Buses buses;
    // Capped because process lays the buses out in arrays of fixed size; buses beyond the cap are
    // neither activated nor passed on. A stereo main bus and a stereo sidechain within it give
    // channelsOf 2 and 2, and 4 channels in all.
    buses.count = std::min (component->getBusCount (Vst::kAudio, direction), maximumBuses);

    for (int bus = 0; bus < buses.count; ++bus)
    {
        Vst::BusInfo info {};
        component->getBusInfo (Vst::kAudio, direction, bus, info);
        component->activateBus (Vst::kAudio, direction, bus, true);
        buses.channelsOf[static_cast<size_t> (bus)] = info.channelCount;
        buses.channels += info.channelCount;
    }

    return buses;
}

void RawVst3Host::Buses::lay (Vst::AudioBusBuffers* buses, float* const* channelList) const
{
    // Cuts one flat list of channels into buses: with widths 2 and 2, the first starts at channel
    // 0 and the second at 2. `first` must move on before `bus` does, or it would add the width of
    // the next bus instead of the one just laid.
    for (int bus = 0, first = 0; bus < count; first += channelsOf[static_cast<size_t> (bus)], ++bus)
    {
        buses[bus].numChannels = channelsOf[static_cast<size_t> (bus)];
        // No channel is declared silent, so the plug-in has to go by the samples themselves.
        buses[bus].silenceFlags = 0;
        // The interface's pointers are not to const, though no plug-in may change the lists.
        buses[bus].channelBuffers32 = const_cast<float**> (channelList + first);
    }
}

// This and the calls below hand back the plug-in's answer instead of throwing, and none checks the
// order. VST3 expects the setup while the component is inactive, then setActive, then
// setProcessing.
Steinberg::tresult RawVst3Host::setupProcessing (double sampleRate, int maximumBlockLength)
{
    Vst::ProcessSetup setup { Vst::kRealtime, Vst::kSample32, maximumBlockLength, sampleRate };
    return processor->setupProcessing (setup);
}

Steinberg::tresult RawVst3Host::setActive (bool active)
{
    return component->setActive (active);
}

Steinberg::tresult RawVst3Host::setProcessing (bool processing)
{
    return processor->setProcessing (processing);
}

Steinberg::tresult RawVst3Host::activateBus (Vst::BusDirection direction, int bus, bool active)
{
    // The bus lists from the constructor stay as they were, so process still passes a bus that was
    // switched off here.
    return component->activateBus (Vst::kAudio, direction, bus, active);
}

Steinberg::tresult RawVst3Host::process (float* const* inputList,
                                         float* const* outputList,
                                         int frames,
                                         int extraInputBuses)
{
    std::array<Vst::AudioBusBuffers, maximumBuses + maximumExtraBuses> inputBuses;
    std::array<Vst::AudioBusBuffers, maximumBuses> outputBuses;
    inputs.lay (inputBuses.data(), inputList);
    outputs.lay (outputBuses.data(), outputList);

    // Extra buses are copies of the last real one, so without any input bus there is nothing to
    // copy and the number is forced to 0. With 2 buses and 1 extra allowed, bus 2 repeats the
    // channel pointers of bus 1 and the plug-in is told of 3.
    const auto extra = std::clamp (extraInputBuses, 0, inputs.count > 0 ? maximumExtraBuses : 0);

    for (int bus = inputs.count; bus < inputs.count + extra; ++bus)
        inputBuses[static_cast<size_t> (bus)] = inputBuses[static_cast<size_t> (inputs.count - 1)];

    // ProcessData starts out with null pointers, so what is not set below, such as events and the
    // process context, is absent for the plug-in.
    Vst::ProcessData data;
    data.processMode = Vst::kRealtime;
    data.symbolicSampleSize = Vst::kSample32;
    data.numSamples = frames;
    data.numInputs = inputs.count + extra;
    data.numOutputs = outputs.count;
    data.inputs = inputBuses.data();
    data.outputs = outputBuses.data();
    data.inputParameterChanges = parameterChanges;
    return processor->process (data);
}

void RawVst3Host::connectComponentAndController (bool connect)
{
    Vst::IConnectionPoint *ours = nullptr, *theirs = nullptr;
    component->queryInterface (Vst::IConnectionPoint::iid, reinterpret_cast<void**> (&ours));
    controller->queryInterface (Vst::IConnectionPoint::iid, reinterpret_cast<void**> (&theirs));

    // Messages must pass both ways, so nothing is linked unless each side has a connection point.
    if (ours != nullptr && theirs != nullptr)
    {
        if (connect)
        {
            ours->connect (theirs);
            theirs->connect (ours);
        }
        else
        {
            ours->disconnect (theirs);
            theirs->disconnect (ours);
        }
    }

    // Each successful query added a reference, which is given back here even when only one side
    // answered.
    for (auto* point : { ours, theirs })
        if (point != nullptr)
            point->release();
}

void RawVst3Host::openController()
{
    Steinberg::TUID identifier {};

    if (component->getControllerClassId (identifier) != kResultOk
        || factory->createInstance (identifier, Vst::IEditController::iid,
                                    reinterpret_cast<void**> (&controller))
               != kResultOk
        || controller == nullptr || ! succeeded (controller->initialize (nullptr)))
        throw HostError ("The VST3 gives no edit controller");

    // Connected only once both sides are initialised; the destructor undoes this before it
    // terminates either.
    connectComponentAndController (true);

    handler = std::make_unique<Handler>();

    for (Steinberg::int32 index = 0; index < controller->getParameterCount(); ++index)
    {
        Vst::ParameterInfo info {};

        if (controller->getParameterInfo (index, info) == kResultOk)
            handler->titles[info.id] = toString (info.title).toStdString();
    }

    controller->setComponentHandler (handler.get());
}

Vst::ParamID RawVst3Host::findParameter (const juce::String& title) const
{
    // The map is ordered by identifier, so of two parameters with the same title the one with the
    // lower identifier is found.
    for (const auto& [identifier, each] : handler->titles)
        if (title == juce::String (each))
            return identifier;

    throw HostError ("The VST3 has no parameter " + title);
}

double RawVst3Host::readParameter (const juce::String& title) const
{
    return controller->getParamNormalized (findParameter (title));
}

void RawVst3Host::writeParameter (const juce::String& title, double normalised)
{
    // This sets only the controller's value; the processor gets its changes from process, through
    // parameterChanges.
    controller->setParamNormalized (findParameter (title), normalised);
}

std::vector<std::string> RawVst3Host::takeHostCalls()
{
    const std::scoped_lock lock (handler->mutex);
    return std::exchange (handler->calls, {});
}

juce::MemoryBlock RawVst3Host::getState() const
{
    rawInterfaces::WriteStream stream;

    if (component->getState (&stream) != kResultOk)
        throw HostError ("The VST3 gives no state");

    // Returned as a copy, since the stream and its block end with this call.
    return stream.getBytes();
}

void RawVst3Host::setState (const juce::MemoryBlock& bytes, bool tellController)
{
    rawInterfaces::ReadStream forComponent (bytes);

    if (component->setState (&forComponent) != kResultOk)
        throw HostError ("The VST3 takes no state");

    if (! tellController)
        return;

    // A second stream, because the component has moved the first one's position on and the
    // controller must read from the start.
    rawInterfaces::ReadStream forController (bytes);
    // Covers only the controller's call. Edits are still recorded meanwhile, but a restart from
    // any thread is not.
    handler->answeringTheHost = true;
    controller->setComponentState (&forController);
    handler->answeringTheHost = false;
}

void RawVst3Host::openEditor (unsigned long parentWindow)
{
    view = controller->createView (Vst::ViewType::kEditor);

    if (view == nullptr)
        throw HostError ("The VST3 gives no editor");

    // The frame is set before the view is attached, so that the view can already find the run loop
    // and register its files and timers while it attaches.
    view->setFrame (handler.get());

    // NOLINTNEXTLINE(performance-no-int-to-ptr): the interface passes the window's number so
    if (view->attached (reinterpret_cast<void*> (parentWindow),
                        Steinberg::kPlatformTypeX11EmbedWindowID)
        != kResultOk)
        throw HostError ("The VST3's editor cannot be shown");
}

void RawVst3Host::closeEditor()
{
    if (view == nullptr)
        return;

    // Detached from the window first, while the frame is still there for the view to unregister
    // from. The null pointer at the end makes a second call, such as the destructor's, do nothing.
    view->removed();
    view->setFrame (nullptr);
    view->release();
    view = nullptr;
}

int RawVst3Host::getResizeRequests() const
{
    return handler->resizeRequests.load();
}

void RawVst3Host::runLoopOnce()
{
#if JUCE_LINUX
    // Needs openController first, as the Handler holds the files and timers. Without calls to this
    // the editor's timers never fire.
    handler->runOnce();
#endif
}
