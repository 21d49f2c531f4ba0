#pragma once

#include "plugin/ProcessingGate.h"

#include <pluginterfaces/vst2.x/aeffect.h>

#include <atomic>
#include <vector>

/*  A thin layer between a VST2 host and the framework's wrapper of one instance, which trusts the
    host further than hosts deserve. The wrapper's process calls are given

    - blocks no longer than the host last announced, however long the host's block is: a longer one
      goes through in pieces;
    - outputs of their own, when the host gives several outputs one buffer or none: they are made
      when processing resumes, and copied to the host's buffers after each piece;
    - nothing while the instance is suspended, or while the host's main thread suspends or resumes
      it: the host's input is passed through instead;
    - a resume at the first process call of a host that never resumes, as the wrapper itself would
      do. A host that announces no block length gets the wrapper's own default, or at such a first
      call the block that it gives, up to a bound.

    The host, in turn, hears nothing from the wrapper of a parameter's edit while it restores a
    chunk: it reads the values once the restore is done. Told of each, a host takes the restore for
    the user's edits, and offers to undo the loading of its session.

    The dispatcher is called on the host's main thread, the process calls on its audio thread; per
    the interface, a host changes the block length and the channels only while suspended. A suspend
    or resume waits for a process call that is running to leave. One that the host makes from
    within a process call, on its thread, as from a callback, is carried out as that call ends,
    since the wrapper and the processor are in the middle of the block; a new sample rate, block
    length, precision or speaker arrangement asked for so is refused. Process calls neither
    wait, lock nor allocate, except for the one that resumes for a host that never did, and one in
    which the host suspends or resumes.
*/
class GuardedEffect
{
public:
    /** Opens an instance with `openWrapper`, the framework's entry point, and guards it: the
        wrapper reaches `host` through the guard's callback. Under the module's lock. */
    static AEffect* open (AEffect* (*openWrapper) (audioMasterCallback), audioMasterCallback host);

    /** Puts a guard in front of the effect's dispatcher and process calls, which lives until the
        host closes the effect. Under the module's lock. */
    static void attach (AEffect&, audioMasterCallback host = nullptr);

    /** The guard of `effect`, or null. Any thread; never allocates or locks. */
    [[nodiscard]] static GuardedEffect* find (const AEffect* effect) noexcept;

private:
    GuardedEffect (AEffect&, audioMasterCallback host);

    static VstIntPtr dispatch (AEffect*, int opcode, int index, VstIntPtr value, void*, float);

    /** The callback that the wrapper is given for the host. Any thread; neither locks nor
        allocates. */
    static VstIntPtr tellHost (AEffect*, int opcode, int index, VstIntPtr value, void*, float);
    static void processFloat (AEffect*, float** inputs, float** outputs, int frames);
    static void processDouble (AEffect*, double** inputs, double** outputs, int frames);

    template <typename Sample>
    struct Scratch
    {
        std::vector<Sample> samples;
        std::vector<Sample*> inputs, outputs;
    };

    /** Suspends or resumes the wrapper; waits for a running process call to leave first, or
        leaves it to the end of the process call that it is made within. */
    VstIntPtr resumeOrSuspend (bool resume);

    /** Only with the gate held or entered. */
    VstIntPtr suspend();

    /** What the host asked for within the process call that is ending. Allocates; only with the
        gate entered. */
    void carryOutDeferredChanges();

    /** Prepares the scratch memory and resumes the wrapper for blocks of the announced length, or
        of `unannouncedLength` if the host announced none. Allocates; only with the gate held or
        entered. */
    VstIntPtr start (int unannouncedLength);

    template <typename Sample>
    void process (void (*wrapped) (AEffect*, Sample**, Sample**, int),
                  Scratch<Sample>& scratch,
                  Sample** inputs,
                  Sample** outputs,
                  int frames) noexcept;

    /** Only with the gate entered. */
    template <typename Sample>
    void processEntered (void (*wrapped) (AEffect*, Sample**, Sample**, int),
                         Scratch<Sample>& scratch,
                         Sample** inputs,
                         Sample** outputs,
                         int frames) noexcept;

    template <typename Sample>
    void passThrough (Sample** inputs, Sample** outputs, int frames) const noexcept;

    AEffect& effect;
    const audioMasterCallback host;
    const AEffectDispatcherProc wrappedDispatch;
    const AEffectProcessProc wrappedFloat;
    const AEffectProcessDoubleProc wrappedDouble;

    /** The host's last announcement, or 0 if it made none that a block can be. */
    std::atomic<int> announcedLength { 0 };
    ProcessingGate gate;

    // Only with the gate held or entered.
    bool running = false, resumedByHost = false;

    // What the host asked for within a process call: a suspend, which comes first, and whether it
    // then wants the wrapper resumed.
    bool suspendDeferred = false, resumeDeferred = false;
    int preparedLength = 0;
    Scratch<float> floats;
    Scratch<double> doubles;
};
