-- Arguments: Ardour's name for the format, "create", "reopen" or "two", and the project's folder.
local format, stage, folder = table.unpack(arg)

local sample_rate, latency, sine_db, cut_db = 48000, 145, -18, -12

local function wait_until(what, condition)
    for _ = 1, 600 do
        if condition() then return end
        ARDOUR.LuaAPI.usleep(50000)
    end
    error("Waited in vain for " .. what)
end

-- The track hears the backend's sine, so its meter shows the plug-in's gain.
local function wait_for_gain(track, decibels)
    wait_until("a gain of " .. decibels .. " dB", function()
        track:peak_meter():reset_max()
        ARDOUR.LuaAPI.usleep(100000)
        local level = track:peak_meter():meter_level(0, ARDOUR.MeterType.MeterMaxPeak)
        return math.abs(level - sine_db - decibels) < 0.1
    end)
end

local function wait_for_latency(insert)
    wait_until("the latency", function() return insert:signal_latency() == latency end)
end

local function find_parameter(insert, name)
    local plugin = insert:to_insert():plugin(0)
    for index = 0, plugin:parameter_count() - 1 do
        if plugin:parameter_label(index) == name then return index end
    end
    error("No parameter " .. name)
end

local function add_track(project)
    local track = project:new_audio_track(2, 2, nil, 1, "Sine", ARDOUR.PresentationInfo.max_order,
                                          ARDOUR.TrackMode.Normal, true):front()
    track:monitoring_control():set_value(ARDOUR.MonitorChoice.MonitorInput,
                                         PBD.GroupControlDisposition.NoGroup)
    return track
end

local function add_plugin(project, track, position)
    local insert = ARDOUR.LuaAPI.new_plugin(project, "Pellucidor", ARDOUR.PluginType[format], "")
    assert(not insert:isnil(), "Ardour does not know the plug-in")
    assert(track:add_processor_by_index(insert, position, nil, true) == 0)
    return insert
end

local function save(project)
    assert(project:save_state("", false, false, false, false, false) == 0)
end

local function create()
    local project = assert(create_session(folder, "project", sample_rate))
    local track = add_track(project)
    local insert = add_plugin(project, track, 0)

    wait_for_latency(insert)
    wait_for_gain(track, 0)

    local output_level = find_parameter(insert, "Output Level")
    assert(ARDOUR.LuaAPI.set_processor_param(insert, output_level, (cut_db + 24) / 48))
    wait_for_gain(track, cut_db)
    save(project)
end

-- Two instances on one track, for a person to look at in Ardour's windows.
local function create_two()
    local project = assert(create_session(folder, "project", sample_rate))
    local track = add_track(project)
    add_plugin(project, track, 0)
    add_plugin(project, track, 1)
    save(project)
end

local function reopen()
    local track = assert(load_session(folder, "project")):route_by_name("Sine")
    wait_for_latency(track:nth_plugin(0))
    wait_for_gain(track, cut_db)
end

AudioEngine:set_backend("None (Dummy)", "", ""):set_device_name("Sine Wave");
({ create = create, reopen = reopen, two = create_two })[stage]()
close_session()
print("Passed in Ardour: " .. format .. ", " .. stage)
