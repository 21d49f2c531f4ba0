/*
 * Keeps a component in at most one renderer's list, by leaving the old pass before it joins the
 * new one.
 */
#include "editor/opengl/ManagedOpenGLComponent.h"

#include "editor/opengl/ManagedOpenGLRenderer.h"

ManagedOpenGLComponent::~ManagedOpenGLComponent()
{
    setRenderer (nullptr);
}

bool ManagedOpenGLComponent::setRenderer (ManagedOpenGLRenderer* newRenderer)
{
    if (renderer != nullptr)
        renderer->removeComponent (*this);

    renderer = newRenderer;

    if (renderer != nullptr)
        renderer->addComponent (*this);

    return renderer != nullptr;
}
